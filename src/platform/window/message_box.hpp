#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace moss {

/// Shows the system's message box and waits until it is closed.
void run_message_box(const std::string& text);

/// A message box that does not hold up the game. SDL's blocks, and belongs to the main thread, so the program
/// starts a second copy of itself with --message-box. One box is open at a time; every text also goes to
/// stderr.
class MessageBox {
 public:
  MessageBox() = default;
  MessageBox(const MessageBox&) = delete;
  MessageBox& operator=(const MessageBox&) = delete;
  ~MessageBox();

  void show(std::string_view text);

 private:
  bool is_open();

  pid_t process_ = 0;
};

}  // namespace moss
