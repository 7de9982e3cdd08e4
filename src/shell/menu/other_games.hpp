#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

// What the other-games buttons of the main menu and of the settings share.

/// The maker's icon and the tag that marks the button as an advertisement.
class OtherGamesLook {
 public:
  /// Also gives the button its face and its label.
  void dress(Btn& button, std::string_view face);
  void draw_marks(Renderer& renderer, const Btn& button) const;

 private:
  SpritePtr maker_icon_;
  SpritePtr ad_tag_;
};

/// Reports the tap under the screen's topic, and puts the parental gate in front of `go_on`.
void ask_for_other_games(Game& game, std::string_view topic, std::string_view gate_source, Callback go_on);

/// Opens the maker's page in the store.
void open_other_games(Game& game);

}  // namespace moss
