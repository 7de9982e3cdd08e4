/*
 * Runs work in child processes and reads their answers line by line through a pipe. Child forks,
 * points the child's standard output at the pipe and waits for the process when destroyed; the
 * measuring functions differ in what they run in it, a function of this program or another
 * executable. Memory figures come from the kernel's status file for the calling process, so inside
 * in_own_process they describe the child.
 */
#include "benchmarks/process.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks/timings.hpp"
#include "platform/files/disk.hpp"

namespace moss {
namespace {

struct Pipe {
  Pipe() {
    std::array<int, 2> ends{};
    // Both ends close on exec, while the copies that dup2 makes stay open. A started program thus
    // holds just its standard streams, and no stray writer delays the end of input.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("No pipe can be opened.");
    reader = Descriptor(ends[0]);
    writer = Descriptor(ends[1]);
  }

  Descriptor reader;
  Descriptor writer;
};

/// A child process that runs a function with its standard output in our hands, and is waited for.
class Child {
 public:
  explicit Child(const std::function<void()>& run) : id_(::fork()) {
    if (id_ < 0) throw std::runtime_error("No process can be started.");
    // The child never returns from this constructor: it leaves through _exit, which skips the exit
    // handlers and stream buffers it inherited from the parent.
    if (id_ == 0) {
      ::dup2(output_.writer.number(), STDOUT_FILENO);
      run();
      ::_exit(EXIT_SUCCESS);
    }
    // The parent drops its own writing end; otherwise read_line would wait forever, instead of
    // seeing the end, once the child is gone.
    output_.writer = Descriptor();
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { ::waitpid(id_, nullptr, 0); }

  std::string read_line() const {
    std::string line;
    for (char letter = 0; ::read(output_.reader.number(), &letter, 1) == 1; line += letter) {
      if (letter == '\n') return line;
    }
    throw std::runtime_error("The process ended without an answer.");
  }

 private:
  // Must be declared before id_, since members are initialised in this order and the pipe has to
  // exist when the fork happens.
  Pipe output_;
  pid_t id_;
};

double status_megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives kilobytes: for "VmRSS: 2048 kB" stod skips the blanks, stops at the unit
    // and yields 2048, so the result is 2.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("The system does not tell a process's memory.");
}

// The pointers lead into the given strings, which must outlive the result unchanged. The extra
// null at the end is what the exec calls require.
std::vector<char*> argument_vector(std::vector<std::string>& arguments) {
  std::vector<char*> argv(arguments.size() + 1, nullptr);
  std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });
  return argv;
}

}  // namespace

Measurement in_own_process(const std::function<Measurement()>& measure) {
  // The first line is the value, or empty for a failure; the second is the note or the reason.
  const Child child([&] {
    const Descriptor output(STDOUT_FILENO);
    try {
      const Measurement result = measure();
      output.write(fmt::format("{}\n{}\n", result.value, result.note));
    } catch (const std::exception& fault) {
      output.write(fmt::format("\n{}\n", fault.what()));
    }
  });
  // Both lines are read before the value is judged, because a failure's reason stands on the
  // second. `measure` must not print to standard output itself, or its text would be taken for the
  // answer.
  const std::string value = child.read_line();
  std::string note = child.read_line();
  if (value.empty()) throw std::runtime_error(note);
  return {std::stod(value), std::move(note)};
}

double time_to_last_answer(std::vector<std::string> arguments, std::string_view lines) {
  const std::vector<char*> argv = argument_vector(arguments);
  Pipe input;
  // The input is written before the program that reads it exists, so it must fit in the pipe's
  // buffer. Closing the writer then lets the program meet the end of input after the last line.
  input.writer.write(lines);
  input.writer = Descriptor();

  const Stopwatch watch;
  const Child child([&] {
    ::dup2(input.reader.number(), STDIN_FILENO);
    ::execv(argv.front(), argv.data());
  });
  // Newlines are counted, so "a\nb\n" expects two answers, and a last line without a newline
  // expects none. Any answer but "{}" is thrown as the error.
  for (auto left = std::ranges::count(lines, '\n'); left > 0; --left) {
    const std::string answer = child.read_line();
    if (answer != "{}") throw std::runtime_error(answer);
  }
  return watch.elapsed();
}

std::vector<std::string> first_lines_of(std::vector<std::string> arguments, int count) {
  const std::vector<char*> argv = argument_vector(arguments);
  const Child child([&] {
    ::execvp(argv.front(), argv.data());
    ::_exit(EXIT_FAILURE);
  });
  // Throws if the program ends before it has printed `count` lines, which is also how a program
  // that cannot be started shows itself.
  std::vector<std::string> lines;
  while (static_cast<int>(lines.size()) < count) lines.push_back(child.read_line());
  return lines;
}

double resident_megabytes() {
  return status_megabytes("VmRSS:");
}

double peak_resident_megabytes() {
  return status_megabytes("VmHWM:");
}

}  // namespace moss
