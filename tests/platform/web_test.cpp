/*
 * Runs CurlWeb against a loopback server whose pages each stand for one kind of answer, good or
 * bad. A request returns an id at once, repeated updates carry it on, and its outcome arrives as a
 * message in the shared queue, where the fixture picks it up.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/headless/recordings.hpp"
#include "platform/network/curl_web.hpp"
#include "support/loopback_server.hpp"
#include "support/temp_folder.hpp"

namespace moss {
namespace {

using namespace std::chrono_literals;

const std::string date = "Mon, 15 Jun 2026 12:00:00 GMT";

struct WebTest : testing::Test {
  // Drives the web until something arrives, then insists on a single message that carries the
  // awaited id. A late reply to another request would therefore fail the test.
  Message reply_to(int request, Web& asked) {
    std::vector<Message> replies;
    while ((replies = messages.take()).empty()) {  // The request's own time limit ends the wait.
      asked.update();
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].number("id"), request);
    return replies[0];
  }
  Message reply_to(int request) { return reply_to(request, web); }

  // The order of members matters: the file address needs the folder, the server's table needs that
  // address, and the web needs the queue and the storage.
  TempFolder folder;
  const std::string local_file = "file://" + folder.write("secret", "private").string();
  // The first page spells its Date header oddly and sends a header called status, which must not
  // replace the reply's own status. The cut-off page promises 100 bytes and sends 5.
  LoopbackServer server{{
      {"/page", http_reply(200, "NAME,VALUE", "dAtE:  " + date + "\r\nstatus: 7\r\n")},
      {"/moved", http_reply(302, "", "Location: /page\r\nX-Detour: yes\r\n")},
      {"/moved-to-file", http_reply(302, "", "Location: " + local_file + "\r\n")},
      {"/broken", http_reply(500, "Sorry", "Date: " + date + "\r\n")},
      {"/cut-off", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nNAME,"},
      {"/huge", http_reply(200, std::string(2000, 'x'))},
      {"/silent", std::nullopt},
  }};
  RecordingLog log;
  Storage storage{folder / "game", log};
  MessageQueue messages;
  // The limit of 1000 bytes is half of what the /huge page sends.
  CurlWeb web{messages, storage, {.reply_bytes = 1000}};
};

// Status 0 means that the exchange was completed, even for a 500 page. Headers of the redirect
// itself are dropped, hence no X-Detour.
TEST_F(WebTest, AGetBringsTheHeadersOfTheLastPageWhateverItsStatus) {
  for (const char* path : {"/page", "/moved", "/broken"}) {
    SCOPED_TRACE(path);
    const Message reply = reply_to(web.get(server.address(path)));
    EXPECT_EQ(reply.number("status"), 0);
    EXPECT_EQ(response_header(reply, "Date"), date);
    EXPECT_EQ(response_header(reply, "X-Detour"), std::nullopt);
  }
}

TEST_F(WebTest, OnlyAWholeSuccessfulDownloadReplacesTheFile) {
  storage.write("sv.csv", "old");
  for (const std::string& address :
       {server.address("/broken"), server.address("/cut-off"), server.address("/huge"),
        server.address("/moved-to-file"), local_file, std::string("not an address")}) {
    SCOPED_TRACE(address);
    EXPECT_EQ(reply_to(web.download(address, "sv.csv")).number("status"), -1);
    EXPECT_EQ(storage.read("sv.csv"), "old");
  }
  // Here the page is good, but the target lies outside the storage folder.
  EXPECT_EQ(reply_to(web.download(server.address("/page"), "../sv.csv")).number("status"), -1);

  EXPECT_EQ(reply_to(web.download(server.address("/page"), "sv.csv")).number("status"), 0);
  EXPECT_EQ(storage.read("sv.csv"), "NAME,VALUE");
}

TEST_F(WebTest, ASilentServerHoldsUpNothingAndIsGivenUpOn) {
  // This request stays open while the next one is answered.
  web.get(server.address("/silent"));
  EXPECT_EQ(reply_to(web.get(server.address("/page"))).number("status"), 0);

  // Both webs share the queue, but just this one is updated while waiting, so the older silent
  // request cannot slip in a reply.
  CurlWeb impatient(messages, storage, {.time = 50ms});
  EXPECT_EQ(reply_to(impatient.get(server.address("/silent")), impatient).number("status"), -1);
}

}  // namespace
}  // namespace moss
