/*
 * Finds the age gate's texts for the player's language in a constant table. Both getters go
 * through current_texts, which fixes the language in a field of the game on the first call and
 * searches the table on each one. The references they return point into that table, so they stay
 * valid for the whole run.
 */
#include "shell/gates/age_texts.hpp"

#include <algorithm>

#include "core/game.hpp"

namespace moss {

namespace {

struct AgeTexts {
  // Compared as a whole, so "pt" is found but "pt-BR" would fall back to English.
  std::string_view language;
  AgeWindowTexts window;
  AgeListTexts list;
};

// English has to stay first, since entry 0 is the fallback. The strings follow the order of the
// fields: prompt, confirm and link for the window, then title, ok and cancel for the list.
constexpr AgeTexts age_texts[]{
    {"en",
     {"Before your kids begin playing, we require an adult to configure the appropriate setting. Please "
      "select your birth year to confirm your status as an adult.",
      "Confirm", "Privacy policy"},
     {"Year", "OK", "Cancel"}},
    {"de",
     {"Bevor Ihre Kinder anfangen zu spielen, benötigen wir einen Erwachsenen, um die entsprechenden "
      "Einstellungen vorzunehmen. Bitte wählen Sie Ihr Geburtsjahr aus, um Ihren Status als Erwachsener zu "
      "bestätigen.",
      "Bestätigen", "Datenschutzerklärung"},
     {"Jahr", "OK", "Abbrechen"}},
    {"es",
     {"Antes de que sus hijos comiencen a jugar, necesitamos que un adulto configure la configuración "
      "apropiada. Por favor, seleccione su año de nacimiento para confirmar su estatus de adulto.",
      "Confirmar", "Políticas de privacidad"},
     {"Año", "OK", "Cancelar"}},
    {"fr",
     {"Avant que vos enfants commencent à jouer, nous avons besoin qu'un adulte configure les paramètres "
      "appropriés. Veuillez sélectionner votre année de naissance pour confirmer votre statut d'adulte.",
      "Confirmer", "Politique de confidentialité"},
     {"Année", "D'accord", "Annuler"}},
    {"pt",
     {"Antes de seus filhos começarem a jogar, precisamos que um adulto configure a configuração apropriada. "
      "Por favor, selecione seu ano de nascimento para confirmar seu status de adulto.",
      "Confirmar", "Política de privacidade"},
     {"Ano", "OK", "Cancelar"}},
};

struct AgeGateLanguage {
  // Empty until a text is first asked for.
  std::optional<std::string> current_mod;
};

const AgeTexts& current_texts(Game& game) {
  std::optional<std::string>& language = game.fields<AgeGateLanguage>().current_mod;
  if (!language) language = stored_language(game);
  const auto* texts = std::ranges::find(age_texts, *language, &AgeTexts::language);
  // A language without an entry, such as "it", runs the search to the end of the table and gets
  // entry 0.
  return texts != std::end(age_texts) ? *texts : age_texts[0];
}

}  // namespace

const AgeWindowTexts& get_age_loc_text1(Game& game) {
  return current_texts(game).window;
}

const AgeListTexts& get_age_loc_text2(Game& game) {
  return current_texts(game).list;
}

}  // namespace moss
