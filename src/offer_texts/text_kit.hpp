#pragma once

#include <array>
#include <string>
#include <string_view>

namespace moss {

class Game;

/// The languages of the text kit; each has its file in data/offer_texts. Any other code reads as English.
inline constexpr std::array<std::string_view, 19> text_kit_languages{"ru", "en", "ar", "de", "es", "fa", "fr",
                                                                     "hi", "id", "it", "nl", "pl", "pt", "ro",
                                                                     "th", "tr", "uk", "vi", "zh"};

/// Short texts for general prompts, in more languages than the game itself speaks.
class TextKit {
 public:
  static constexpr std::array<std::string_view, 24> loc_key{"5_stars",
                                                            "continue",
                                                            "exit",
                                                            "exit_game",
                                                            "leave_feedback",
                                                            "like_game",
                                                            "no",
                                                            "no_internet",
                                                            "ok",
                                                            "other_games",
                                                            "privacy_pol",
                                                            "rate_it",
                                                            "rate_us",
                                                            "send_letter",
                                                            "terms_of_use",
                                                            "thanks",
                                                            "yes",
                                                            "continue_ios",
                                                            "like_our_game",
                                                            "no_internet_ios",
                                                            "ok_ios",
                                                            "privacy_policy",
                                                            "rate_us_ios",
                                                            "term_of_use"};

  /// Builds the tables for the stored language. Only the texts need building, as the keys never change.
  void kvt_scr_loc_text(Game& game) { kvt_scr_change_loc(game); }
  /// Takes up the language that is stored now; the kit does not follow it by itself.
  void kvt_scr_change_loc(Game& game);
  /// Empty for an unknown key.
  std::string_view kvt_get_loc_text(std::string_view key) const;

 private:
  std::array<std::string, loc_key.size()> loc_val;
};

}  // namespace moss
