#pragma once

#include <string>
#include <string_view>

namespace moss {

class Session;

/// Carries out one command of docs/playtest.md and gives its answer: JSON on one line, without a line end.
/// A bad command changes nothing.
std::string run_command(Session& session, std::string_view line);

}  // namespace moss
