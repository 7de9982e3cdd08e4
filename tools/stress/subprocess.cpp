/*
 * Forks a child that does the work and writes its journal into a pipe, while the parent gathers
 * the entries line by line in its record. finish() reads to the end of the pipe, collects the
 * child and turns its exit status into a message.
 */
#include "stress/subprocess.hpp"

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace moss {
namespace {

// Counted anew at each wait, so it limits the silence and not the whole run.
constexpr int longest_silence_ms = 120'000;
/// The exit code of a process whose last note says what is wrong. The sanitizers use other codes.
constexpr int fault_noted = 3;

int run_noting_faults(const std::function<void(const Journal&)>& work, const Journal& journal) {
  try {
    work(journal);
    return EXIT_SUCCESS;
  } catch (const Fault& fault) {
    // The note goes out before the exit code that refers to it, so finish() can take the last note
    // as the fault.
    journal.note(fault.what());
  } catch (const std::exception& error) {
    journal.note(fmt::format("an exception escaped: {}", error.what()));
  }
  return fault_noted;
}

}  // namespace

Subprocess::Subprocess(const std::function<void(const Journal&)>& work) {
  std::array<int, 2> ends{};
  if (::pipe(ends.data()) != 0) throw std::system_error(errno, std::generic_category(), "No pipe");
  pipe_ = Descriptor(ends[0]);
  const Journal journal{Descriptor(ends[1])};

  std::cout.flush();  // Or both processes would print what is waiting.
  id_ = ::fork();
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "No process");
  // The parent's journal goes out of scope here; the pipe reads as ended only once no process
  // holds its writing end.
  if (id_ > 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Exits here so that the child never returns into the caller's code, which belongs to the
  // parent.
  std::exit(run_noting_faults(work, journal));
}

Subprocess::~Subprocess() {
  if (id_ == 0) return;
  kill();
  ::waitpid(id_, nullptr, 0);
}

bool Subprocess::listen() {
  pollfd readable{.fd = pipe_.number(), .events = POLLIN};
  if (::poll(&readable, 1, longest_silence_ms) == 0) {
    has_hung_ = true;
    kill();
    return false;
  }
  std::array<char, 4096> bytes{};
  const ssize_t size = ::read(pipe_.number(), bytes.data(), bytes.size());
  if (size <= 0) return false;
  for (const char byte : std::string_view(bytes.data(), size)) {
    if (byte == '\n') {
      // An entry may be split between reads: "ab\nc" adds "ab" and keeps "c" until its line ends.
      record_.add(std::exchange(unfinished_entry_, {}));
    } else {
      unfinished_entry_ += byte;
    }
  }
  return true;
}

void Subprocess::kill() const {
  // An id of 0 would signal the whole process group, the caller included.
  if (id_ > 0) ::kill(id_, SIGKILL);
}

std::optional<std::string> Subprocess::finish() {
  while (listen()) continue;
  int status = 0;
  ::waitpid(std::exchange(id_, 0), &status, 0);
  // Comes before the signal test, since a hung child was killed and would otherwise be reported as
  // having died.
  if (has_hung_) return "it hung";
  if (WIFSIGNALED(status)) return fmt::format("it died: {}", ::strsignal(WTERMSIG(status)));
  if (WEXITSTATUS(status) == EXIT_SUCCESS) return std::nullopt;
  if (WEXITSTATUS(status) == fault_noted) return record_.last_notes.back();
  return fmt::format("it ended with code {}; a sanitizer's report may stand above", WEXITSTATUS(status));
}

}  // namespace moss
