#pragma once

#include <array>
#include <string>
#include <string_view>

namespace moss {

class Game;

/// The game's languages, in the order in which the language screen lists them.
inline constexpr std::array<std::string_view, 7> language_codes{"en", "ru", "de", "es", "fr", "pt", "tr"};

/// The texts of the current language.
struct lockit {
  lockit() = default;
  /// In the stored language, or on a first start in the device's.
  explicit lockit(Game& game);

  /// Also stores the code. One that the game does not speak gives English.
  void set_lang(Game& game, std::string_view code);

  std::string_view pause;
  std::string_view no_internet;
  std::string_view exit_game;
  std::string_view ok;
  std::string_view like_our_game;
  std::string_view rate_it;
  std::string_view rate_us;
  std::string_view leave_feedback;
  std::string_view sound;
  std::string_view music;
  std::string_view shop;
  std::string_view other_games;
  std::string_view help_hatching;
  std::string_view help_food;
  std::string_view help_sleep;
  std::string_view help_bath;
  std::string_view help_toilet;
  std::string_view help_skate;
};

/// The code of the last language set; "XX" before the first.
std::string stored_language(Game& game);

/// The game's language for a device's.
std::string_view get_lang(std::string_view device_language);

/// Stores English for the next start and goes to the main menu.
void def_lang(Game& game);

}  // namespace moss
