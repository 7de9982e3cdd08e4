#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/make_game.hpp"
#include "app/protocol/commands.hpp"
#include "platform/browser/browser_host.hpp"
#include "platform/browser/page.hpp"

namespace moss {
namespace {

/// The game in a page. It lives as long as the page does, since the browser's frames call it after `main`.
struct Run {
  BrowserHost host;
  std::unique_ptr<Game> game =
      make_game(host.platform(), Audio::Output::device, BackgroundWork::Workers::host);

  /// Test equipment: `fault` has the next step throw, as a fault in the game's code would.
  bool fault_asked = false;

  /// Test equipment: with ?playtest the page's window.pocketmoss.ask hands over lines of the playtest
  /// protocol. Touches are the browser's own, and its clock runs by itself.
  bool answer_question() {
    if (!host.is_playtest()) return false;
    const auto line = page::take_question();
    if (!line) return false;
    const protocol::Observed observed{*game, host.recorded_events(), host.recorded_lines()};
    page::answer(
        protocol::run_command(observed, *line, [this](std::string_view name, Words&, protocol::Json&) {
          if (name == "step" || name == "wait") throw BadCommand("the browser's clock runs by itself");
          if (name != "fault") return false;
          fault_asked = true;
          return true;
        }));
    return true;
  }

  void start() {
    game->start(rm_start);
    host.run(
        [this] {
          if (std::exchange(fault_asked, false)) throw std::runtime_error("The playtest asked for a fault.");
          game->step();
        },
        [this] { return answer_question() || game->background.run_one(); });
  }
};

}  // namespace
}  // namespace moss

int main() {
  try {
    (new moss::Run)->start();
  } catch (const std::exception& fault) {
    moss::page::show_notice(fault.what());
  }
  return 0;
}
