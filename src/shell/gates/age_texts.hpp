#pragma once

#include <string_view>

namespace moss {

class Game;

// The age gate speaks five languages, and English for the rest. It keeps for the whole run the language in
// which it first opened.

struct AgeWindowTexts {
  std::string_view prompt;
  std::string_view confirm;
  std::string_view link;
};

struct AgeListTexts {
  std::string_view title;
  std::string_view ok;
  std::string_view cancel;
};

const AgeWindowTexts& get_age_loc_text1(Game& game);
const AgeListTexts& get_age_loc_text2(Game& game);

}  // namespace moss
