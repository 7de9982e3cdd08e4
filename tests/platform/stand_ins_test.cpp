#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/headless/headless_device.hpp"
#include "platform/stand_ins/ad_stand_in.hpp"
#include "platform/stand_ins/local_analytics.hpp"
#include "platform/stand_ins/store_stand_ins.hpp"
#include "platform/time/virtual_clock.hpp"
#include "support/temp_folder.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ads : testing::Test {
  void start(AdSupply supply) { ads.emplace(supply, device, storage, messages).start({}); }

  /// Starts, asks for every kind of ad and gives the answers.
  std::vector<std::string> start_and_load(AdSupply supply) {
    start(supply);
    // Drops the consent messages of the start, which would otherwise come before the load answers.
    messages.take();
    ads->load_banner();
    ads->load_interstitial();
    return told_within(AdStandIn::load_steps);
  }

  // With 0 steps it just takes what has been told already.
  std::vector<std::string> told_within(int steps) {
    for (int step = 0; step < steps; ++step) ads->update();
    std::vector<std::string> told;
    for (const Message& message : messages.take()) {
      EXPECT_TRUE(message.is_from("ad_sdk"));
      told.push_back(
          fmt::format("{} {} {}", message.text("type"), message.text("action"), *message.number("sta")));
    }
    return told;
  }

  // The order of these members matters: storage needs the folder and the log, and ads, built from
  // the members above it, comes last and so is destroyed first.
  TempFolder folder;
  RecordingLog log;
  Storage storage{folder.path(), log};
  HeadlessDevice device{{1280, 720}, "en", true};
  MessageQueue messages;
  std::optional<AdStandIn> ads;
};

TEST_F(Ads, EveryStartAsksForTheAgeUntilOneIsGiven) {
  for (int run = 0; run < 2; ++run) {
    start(AdSupply::no_fill);
    // No age was given in the first run, so the second has to ask again and consent stays 0.
    EXPECT_THAT(told_within(0), ElementsAre("cmp age_gate 1"));
    EXPECT_EQ(ads->consent(), 0);
  }
  ads->set_age(35);
  EXPECT_THAT(told_within(0), ElementsAre("cmp consent_get 1"));

  // The age is remembered: the new run goes straight to the consent.
  start(AdSupply::no_fill);
  EXPECT_THAT(told_within(0), ElementsAre("cmp consent_get 1"));
  EXPECT_EQ(ads->consent(), 1);
}

TEST_F(Ads, ALoadedBannerStandsWhereItIsPut) {
  EXPECT_THAT(start_and_load(AdSupply::fill), ElementsAre("banner load 1", "inter load 1", "reward load 1"));
  // Loading alone shows nothing; the banner has to be made visible.
  EXPECT_FALSE(ads->banner());

  ads->set_banner_visible(true);
  EXPECT_EQ(ads->banner()->horizontal, BannerAlign::centre);
  ads->set_banner_position(BannerAlign::right, BannerAlign::bottom);
  EXPECT_EQ(ads->banner()->horizontal, BannerAlign::right);
  EXPECT_EQ(ads->banner()->vertical, BannerAlign::bottom);

  ads->remove_banner();
  // A removed banner is gone, and making it visible does not bring it back without a new load.
  ads->set_banner_visible(true);
  EXPECT_FALSE(ads->is_banner_on_display());
}

TEST_F(Ads, AnInterstitialClosesByItselfAndIsThenUsedUp) {
  start_and_load(AdSupply::fill);
  ads->show_interstitial();
  EXPECT_EQ(ads->full_screen_ad()->kind, FullScreenAd::Kind::interstitial);
  EXPECT_THAT(told_within(4 * steps_per_second - 1), ElementsAre("inter show 1", "inter close 1"));

  // The first showing used up the one loaded ad, and none is loaded by itself, so this fails with
  // status 0.
  ads->show_interstitial();
  EXPECT_THAT(told_within(1), ElementsAre("inter show 0"));
  EXPECT_FALSE(ads->full_screen_ad());
}

TEST_F(Ads, OnlyAVideoWatchedToItsEndEarnsTheReward) {
  start_and_load(AdSupply::fill);
  ads->show_rewarded();
  // One step before the end the reward is not yet earned, so closing here must give no congrat.
  EXPECT_THAT(told_within(AdStandIn::video_steps - 1), ElementsAre("reward show 1"));
  EXPECT_GT(ads->full_screen_ad()->progress, 0.9);
  ads->close();
  // The second close finds nothing open and must not tell of another closing.
  ads->close();
  // There is no video until the next one has loaded, which happens by itself within the second
  // below.
  EXPECT_FALSE(ads->is_rewarded_available());
  EXPECT_THAT(told_within(steps_per_second), ElementsAre("reward close 1", "reward load 1"));

  ads->show_rewarded();
  // The last step brings the congrat, and the close comes only afterwards.
  EXPECT_THAT(told_within(AdStandIn::video_steps), ElementsAre("reward show 1", "reward congrat 1"));
  EXPECT_THAT(told_within(steps_per_second), ElementsAre("reward close 1", "reward load 1"));
}

TEST_F(Ads, WithNoFillEveryLoadAndShowFails) {
  EXPECT_THAT(start_and_load(AdSupply::no_fill),
              ElementsAre("banner load 0", "inter load 0", "reward load 0"));
  EXPECT_FALSE(ads->is_rewarded_available());
  ads->show_rewarded();
  EXPECT_THAT(told_within(1), ElementsAre("reward show 0"));
}

TEST_F(Ads, ASilentSdkPromisesAVideoAndNeverAnswers) {
  EXPECT_THAT(start_and_load(AdSupply::silent), IsEmpty());
  // A silent supply claims to have a video, yet showing it opens nothing and brings no message in
  // a whole minute. Code that waits for an answer cannot count on one.
  EXPECT_TRUE(ads->is_rewarded_available());
  ads->show_rewarded();
  EXPECT_FALSE(ads->full_screen_ad());
  EXPECT_THAT(told_within(60 * steps_per_second), IsEmpty());
}

TEST(RemoteConfigTest, OnlyFetchedValuesReplaceTheDefault) {
  struct Case {
    RemoteConfigAnswer answer;
    std::optional<double> fetch;
    double flag;
  };
  // The default is 1 and the remote value 5. A failed fetch answers with 0 and a silent one with
  // no message, and both leave the default in place.
  for (const auto& [answer, fetch, flag] :
       {Case{RemoteConfigAnswer::fetched, 1, 5}, Case{RemoteConfigAnswer::failed, 0, 1},
        Case{RemoteConfigAnswer::silent, std::nullopt, 1}}) {
    const Settings::StandIns settings{.remote_config = answer, .remote_values = {{"flag", 5}}};
    MessageQueue messages;
    RemoteConfigStandIn config(settings, messages);
    config.start("flag;1");

    const auto replies = messages.take();
    EXPECT_EQ(replies.empty() ? std::nullopt : replies[0].number("fetch"), fetch);
    EXPECT_EQ(config.number("flag"), flag);
  }
}

TEST(LocalAnalyticsTest, EveryEventIsOneLineOfJson) {
  RecordingLog log;
  // One minute after the start of 1970, hence the time of 60 in every line.
  const VirtualClock clock({1970, 1, 1, 0, 1, 0});
  LocalAnalytics analytics(log, clock);
  analytics.report("session", std::nullopt);
  // Parameters that are valid JSON are put in as an object, which also removes the line break
  // between them.
  analytics.report("funnel", "{\"rm_house\":\n{\"enter\": \"4\"}}");
  // Broken parameters are kept as a plain string. The line break in the name is escaped and the
  // byte that is not valid UTF-8 becomes a replacement character, so the event still fills one
  // line.
  analytics.report("two\nlines\xFF", "{oops");

  EXPECT_THAT(log.lines.take(),
              ElementsAre(R"({"time":60,"name":"session","params":null})",
                          R"({"time":60,"name":"funnel","params":{"rm_house":{"enter":"4"}}})",
                          R"({"time":60,"name":"two\nlines�","params":"{oops"})"));
}

}  // namespace
}  // namespace moss
