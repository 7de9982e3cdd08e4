#include "playtest/session.hpp"

#include <utility>

#include "app/make_game.hpp"
#include "app/protocol/commands.hpp"
#include "core/rooms/swap_room.hpp"

namespace moss {

Session::Session(const SessionOptions& options)
    : host_(options), game_(make_game(host_.platform(), options.sound)) {
  game_->screen.shown = options.draw;
  game_->audio.on_play = [this](std::string_view path) { sounds_.add(std::string(path)); };
}

void Session::step(int count) {
  for (int done = 0; done < count && !host_.device().has_quit; ++done) {
    host_.clock().advance_one_step();
    game_->step();
    // Stands in for showing the frame, so that drawing cannot pile up in the driver.
    if (game_->screen.shown) game_->renderer.finish();
  }
}

Image Session::screenshot() {
  // Drawn whole: a software driver may round a part drawn again by a hair otherwise than the whole picture.
  game_->screen.forget_picture();
  const bool was_shown = std::exchange(game_->screen.shown, true);
  step();
  game_->screen.shown = was_shown;
  return game_->renderer.read_window(host_.device().size);
}

bool Session::is_in_transition() const {
  const World& world = game_->world;
  return world.is_changing_room() || world.exists<FreeResTransition>() || world.exists<SwapRoom>();
}

std::optional<Value> Session::stored(std::string_view key) const {
  return protocol::stored(*game_, key);
}

void Session::store(std::string_view key, const std::optional<Value>& value) {
  protocol::store(*game_, key, value);
}

}  // namespace moss
