/*
 * Keeps what the game tells its logs, analytics and app store, so that a caller can look at it
 * afterwards. Calls become entries of a `Recording`, a flag or a count; `take` hands over the
 * entries and leaves the recording empty.
 */
#pragma once

#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.hpp"
#include "platform/outside_services.hpp"
#include "platform/stand_ins/store_stand_ins.hpp"

namespace moss {

/// What has happened since somebody last asked. When nobody asks, the oldest entries go.
template <typename Entry>
class Recording {
 public:
  void add(Entry entry) {
    // Entry 20,001 pushes out the first, so a long run that nobody reads stays bounded.
    if (entries_.size() == capacity) entries_.pop_front();
    entries_.push_back(std::move(entry));
  }

  std::vector<Entry> take() {
    // The recording is emptied first and the entries then moved out, oldest first, so a second
    // call gives only what came in between.
    std::deque<Entry> taken = std::exchange(entries_, {});
    return {std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end())};
  }

 private:
  static constexpr std::size_t capacity = 20'000;

  std::deque<Entry> entries_;
};

struct RecordingLog final : Log {
  void write(std::string_view line) override { lines.add(std::string(line)); }

  Recording<std::string> lines;
};

struct RecordedEvent {
  std::string name;
  std::optional<std::string> parameters;  ///< A JSON text.
};

struct RecordingAnalytics final : Analytics {
  void start() override { started = true; }
  void report(std::string_view name, const std::optional<std::string>& parameters) override {
    events.add({std::string(name), parameters});
  }

  bool started = false;
  Recording<RecordedEvent> events;
};

struct RecordingAppStore final : AppStoreStandIn {
  using AppStoreStandIn::AppStoreStandIn;

  void request_update(UpdatePrompt prompt) override {
    update_requests.add(prompt);
    AppStoreStandIn::request_update(prompt);
  }
  void request_rating() override { ++rating_requests; }

  Recording<UpdatePrompt> update_requests;
  int rating_requests = 0;
};

}  // namespace moss
