/*
 * Fills the text fields of lockit from one constant table with a row for each field and a column
 * for each language. The constructor chooses a code from storage or the device, and set_lang
 * copies that column and stores the code. def_lang changes only the stored code, so an existing
 * lockit keeps its texts until set_lang runs on it.
 */
#include "core/text/lockit.hpp"

#include "core/analytics/debug_log.hpp"
#include "core/rooms/room_change.hpp"
#include "core/util/utilities.hpp"

namespace moss {
namespace {

// Ties a field, held as a pointer to member, to its texts. texts[i] is in the language
// language_codes[i], so reordering the codes means reordering each row. A row with too few texts
// still compiles and leaves the last ones empty.
struct Translation {
  std::string_view lockit::*field;
  std::array<std::string_view, language_codes.size()> texts;
};

// A field without a row here stays empty in every language. The views point at string literals, so
// copies of them stay valid throughout the run.
constexpr Translation translations[]{
    {&lockit::pause, {"Pause", "Пауза", "Pause", "Pausa", "Pause", "Pausar", "Duraklat"}},
    {&lockit::no_internet,
     {"Oops. No internet connection!", "Упс. Вы не подключены к интернету",
      "Hoppla. Keine Internetverbindung!", "¡Ups! ¡No hay conexión a internet!",
      "Oups. Pas de connexion internet !", "Ops. Sem conexão à internet!", "Ups. İnternet bağlantısı yok!"}},
    {&lockit::exit_game,
     {"Are you sure you want to quit?", "Вы уверены, что хотите выйти?",
      "Bist du sicher, dass du aufhören willst?", "¿Seguro que quieres salir?",
      "Êtes-vous sûr de vouloir quitter?", "Você tem certeza de que quer sair?",
      "Çıkmak istediğine emin misin?"}},
    {&lockit::ok, {"Ok", "Ок", "Ok", "Ok", "Ok", "Ok", "Tamam"}},
    {&lockit::like_our_game,
     {"Like our game?", "Нравится игра?", "Gefällt dir unser Spiel?", "¿Te gusta nuestro juego?",
      "Vous aimez notre jeu ?", "Gostou do nosso jogo?", "Oyunumuzu beğendin mi?"}},
    {&lockit::rate_it,
     {"Rate it!", "Оцени!", "Bewerte es!", "¡Califícalo!", "Notez-le !", "Avalie!", "Oy verin!"}},
    {&lockit::rate_us,
     {"Rate us", "Оценить игру", "Bewerte uns", "Califícanos", "Evaluez-nous", "Avalie-nos",
      "Bizi değerlendir"}},
    {&lockit::leave_feedback,
     {"Leave feedback", "Оставьте отзыв", "Hinterlasse eine Beurteilung", "Deja un comentario",
      "Laissez un commentaire", "Deixe seu comentário", "Geribildirim bırakın"}},
    {&lockit::sound, {"Sound", "Звук", "Ton", "Sonido", "Son", "Som", "Ses"}},
    {&lockit::music, {"Music", "Музыка", "Musik", "Música", "Musique", "Música", "Müzik"}},
    {&lockit::shop, {"Shop", "Магазин", "Shop", "Tienda", "Boutique", "Loja", "Mağaza"}},
    {&lockit::other_games,
     {"Other games", "Другие игры", "Andere Spiele", "Otros juegos", "D’autres jeux", "Outros jogos",
      "Diğer oyunlar"}},
    {&lockit::help_hatching,
     {"Tap on the egg!", "Нажимай на яйцо!", "Tippe auf das Ei!", "¡Pulsa en el huevo!", "Appuie sur l'œuf !",
      "Toque no ovo!", "Yumurtaya dokun!"}},
    {&lockit::help_food,
     {"Move me to the table!", "Перетяни меня за стол!", "Bring mich zum Tisch!", "¡Muéveme a la mesa!",
      "Amène-moi à la table !", "Leve-me até a mesa!", "Beni masaya götür!"}},
    {&lockit::help_sleep,
     {"Get me onto the bed!", "Перемести меня на кровать!", "Leg mich auf das Bett!", "¡Llévame a la cama!",
      "Pose-moi sur le lit !", "Leve-me até a cama!", "Beni yatağa çıkar!"}},
    {&lockit::help_bath,
     {"Get me into the bath!", "Помести меня в ванну!", "Bring mich ins Bad!", "¡Méteme en la bañera!",
      "Mets-moi dans le bain !", "Coloque-me na banheira!", "Beni banyoya sok!"}},
    {&lockit::help_toilet,
     {"Move me to the toilet!", "Перетащи меня в туалет!", "Bring mich zur Toilette!", "¡Muéveme al baño!",
      "Déplace-moi vers les toilettes !", "Leve-me ao banheiro!", "Beni tuvalete götür!"}},
    {&lockit::help_skate,
     {"Let's play!", "Давай играть!", "Lass uns spielen!", "¡Vamos a jugar!", "Jouons !", "Vamos brincar!",
      "Hadi oyun oynayalım!"}},
};

}  // namespace

lockit::lockit(Game& game) {
  const std::string stored = stored_language(game);
  // set_lang stores the device's choice as well, so later starts find a code and no longer ask the
  // device.
  set_lang(game, stored == "XX" ? get_lang(game.platform.device.language()) : stored);
}

void lockit::set_lang(Game& game, std::string_view code) {
  dlog(game, "set lang " + std::string(code));
  const int language = array_find(language_codes, code);
  if (language < 0) {
    dlog(game, "set lang en default");
    // The second call ends the recursion, because "en" is in language_codes. Returning here also
    // means that an unknown code is never stored.
    return set_lang(game, "en");
  }
  // With "de", array_find gives 2, so pause takes texts[2] and every other field the same column.
  for (const Translation& translation : translations) this->*translation.field = translation.texts[language];
  ud_set(game, "lang", code);
}

std::string stored_language(Game& game) {
  return ud_get(game, "lang", "XX");
}

// Only an exact match counts: "pt" is found, while "pt-BR" would give "en". The result points at
// constant text and not into the argument, so the argument may be a temporary.
std::string_view get_lang(std::string_view device_language) {
  const int language = array_find(language_codes, device_language);
  return language < 0 ? "en" : language_codes[language];
}

void def_lang(Game& game) {
  ud_set(game, "lang", "en");
  fade_to_room(game, rm_menu);
}

}  // namespace moss
