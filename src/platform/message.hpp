#pragma once

#include <utility>
#include <vector>

#include "platform/value.hpp"

namespace moss {

/// A late answer from an outside service. Its "id" names the sender, or the web request that it answers.
struct Message {
  ValueMap fields;

  /// Empty when missing.
  std::string text(std::string_view key) const { return find_text(fields, key).value_or(""); }
  std::optional<double> number(std::string_view key) const { return find_number(fields, key); }
  bool is_from(std::string_view sender) const { return text("id") == sender; }
};

/// Messages waiting for the next step.
class MessageQueue {
 public:
  void post(Message message) { waiting_.push_back(std::move(message)); }
  std::vector<Message> take() { return std::exchange(waiting_, {}); }

 private:
  std::vector<Message> waiting_;
};

}  // namespace moss
