#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <sys/wait.h>

namespace moss {

/// A shell command, and the lines that it prints.
class Command {
 public:
  explicit Command(const std::string& text) : output_(::popen(text.c_str(), "r"), ::pclose) {}

  /// Empty once the command has ended.
  std::string next_line() {
    std::string line;
    for (int letter = 0; (letter = std::fgetc(output_.get())) != EOF && letter != '\n';)
      line += static_cast<char>(letter);
    return line;
  }

  int exit_code() {
    const int status = ::pclose(output_.release());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> output_;
};

/// An X server of its own, which is the display for as long as it lives.
class VirtualDisplay {
 public:
  VirtualDisplay() : process_(std::stoi(server_.next_line())) {
    ::setenv("DISPLAY", (":" + server_.next_line()).c_str(), 1);
    ::unsetenv("SDL_VIDEODRIVER");
  }
  ~VirtualDisplay() { ::kill(process_, SIGTERM); }

 private:
  Command server_{"echo $$; exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1024x576x24 2>/dev/null"};
  pid_t process_;
};

}  // namespace moss
