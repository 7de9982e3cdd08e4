#pragma once

#include <functional>
#include <string>

namespace moss {

/// Shows a sentence to whoever started the program, and waits until it has been read.
using ShowSentence = std::function<void(const std::string&)>;

/// What the program does with its command line: plays, or shows the message box that it was started for. A
/// reason why the game cannot start goes to stderr, and to `show_fault` for a message box, since whoever
/// clicked the game's icon has no terminal; it gives EXIT_FAILURE.
int run_program(int argc, const char* const* argv, const ShowSentence& show_fault);

}  // namespace moss
