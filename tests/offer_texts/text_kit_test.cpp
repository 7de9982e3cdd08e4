/*
 * Checks the texts a TextKit gives per language, key and moment of building. The language travels
 * through the stored "lang" value: kit_in stores it and then builds a kit, which keeps its texts
 * until it is rebuilt.
 */
#include "offer_texts/text_kit.hpp"

#include "support/game_test.hpp"

namespace moss {
namespace {

class OfferTexts : public GameTest {
 protected:
  OfferTexts() { launch_bare(); }

  TextKit kit_in(std::string_view language) {
    ud_set(game(), "lang", language);
    TextKit kit;
    kit.kvt_scr_loc_text(game());
    return kit;
  }
};

TEST_F(OfferTexts, EveryLanguageHasItsOwnTextForEveryKey) {
  const TextKit english = kit_in("en");
  for (const std::string_view language : text_kit_languages) {
    SCOPED_TRACE(language);
    const TextKit kit = kit_in(language);
    for (const std::string_view key : TextKit::loc_key) EXPECT_NE(kit.kvt_get_loc_text(key), "") << key;
    EXPECT_NE(kit.kvt_get_loc_text("exit"), kit.kvt_get_loc_text("exit_game"));
    // Works in both directions: English must equal itself, and another language must differ, which
    // shows that it did not fall back to English.
    EXPECT_EQ(kit.kvt_get_loc_text("thanks") == english.kvt_get_loc_text("thanks"), language == "en");
  }
  EXPECT_NE(kit_in("ar").kvt_get_loc_text("continue"), kit_in("ar").kvt_get_loc_text("continue_ios"));
  EXPECT_NE(kit_in("zh").kvt_get_loc_text("rate_us"), kit_in("zh").kvt_get_loc_text("rate_us_ios"));
}

TEST_F(OfferTexts, OtherCodesReadAsEnglishAndOtherKeysAsNothing) {
  // Codes are matched exactly: "DE" reads as English here, while "de" gives German in the next
  // test.
  for (const char* code : {"XX", "", "DE", "sv", "../platform"}) {
    EXPECT_EQ(kit_in(code).kvt_get_loc_text("thanks"), "Thank you for staying with us! ") << code;
  }
  EXPECT_EQ(kit_in("en").kvt_get_loc_text("play_now"), "");
}

TEST_F(OfferTexts, FollowsTheLanguageOnlyWhenRebuilt) {
  TextKit kit = kit_in("en");
  ud_set(game(), "lang", "de");
  // The stored language is already German, yet the kit still answers from the texts it was built
  // with.
  EXPECT_EQ(kit.kvt_get_loc_text("yes"), "Yes");
  kit.kvt_scr_change_loc(game());
  EXPECT_EQ(kit.kvt_get_loc_text("yes"), "Ja");
}

}  // namespace
}  // namespace moss
