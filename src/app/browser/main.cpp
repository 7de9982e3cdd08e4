#include <exception>
#include <memory>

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

  /// Test equipment: with ?playtest the page's window.pocketmoss.ask hands over lines of the playtest
  /// protocol. Touches are the browser's own, and its clock runs by itself.
  bool answer_question() {
    if (!host.is_playtest()) return false;
    const auto line = page::take_question();
    if (!line) return false;
    const protocol::Observed observed{*game, host.recorded_events(), host.recorded_lines()};
    page::answer(protocol::run_command(observed, *line, [](std::string_view name, Words&, protocol::Json&) {
      if (name == "step" || name == "wait") throw BadCommand("the browser's clock runs by itself");
      return false;
    }));
    return true;
  }

  void start() {
    game->start(rm_start);
    host.run([this] { game->step(); }, [this] { return answer_question() || game->background.run_one(); });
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
