/*
 * Writes a text to stderr and, unless it is empty or an earlier box is still up, starts a child
 * process to show it, whose id doubles as the open flag.
 */
#include "platform/window/message_box.hpp"

#include <array>
#include <csignal>
#include <iostream>

#include <SDL_messagebox.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace moss {

void run_message_box(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Pocketmoss", text.c_str(), nullptr);
}

MessageBox::~MessageBox() {
  if (!is_open()) return;
  ::kill(process_, SIGKILL);
  ::waitpid(process_, nullptr, 0);
}

void MessageBox::show(std::string_view text) {
  std::cerr << text << '\n';
  if (text.empty() || is_open()) return;

  std::string program = "pocketmoss";
  std::string flag = "--message-box=" + std::string(text);
  const std::array<char*, 3> arguments{program.data(), flag.data(), nullptr};
  if (::posix_spawn(&process_, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0)
    process_ = 0;
}

bool MessageBox::is_open() {
  // waitpid gives 0 while the child runs. Its id, once it has ended and been reaped, or -1 on an
  // error frees the slot.
  if (process_ != 0 && ::waitpid(process_, nullptr, WNOHANG) != 0) process_ = 0;
  return process_ != 0;
}

}  // namespace moss
