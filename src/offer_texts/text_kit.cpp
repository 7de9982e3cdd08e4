/*
 * Loads one JSON file of texts into loc_val, in the order of loc_key, so that a key's position
 * also finds its text.
 */
#include "offer_texts/text_kit.hpp"

#include <nlohmann/json.hpp>

#include "core/util/utilities.hpp"

namespace moss {

void TextKit::kvt_scr_change_loc(Game& game) {
  const std::string stored = stored_language(game);
  const std::string file =
      "offer_texts/" + (array_find(text_kit_languages, stored) < 0 ? "en" : stored) + ".json";
  // Parsing without exceptions turns a missing or broken file into a non-object, which leaves
  // every text empty.
  const auto texts = nlohmann::json::parse(game.platform.package.read(file).value_or(""), nullptr, false);
  if (!texts.is_object()) game.missing_assets.insert(file);

  for (std::size_t i = 0; i < loc_key.size(); ++i) {
    const auto text = texts.find(loc_key[i]);
    loc_val[i] = text != texts.end() && text->is_string() ? text->get<std::string>() : "";
  }
}

std::string_view TextKit::kvt_get_loc_text(std::string_view key) const {
  const int position = array_find(loc_key, key);
  // The view points into loc_val, so reloading the language invalidates it.
  return position < 0 ? std::string_view{} : loc_val[position];
}

}  // namespace moss
