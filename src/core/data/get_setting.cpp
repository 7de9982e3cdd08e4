/*
 * Brings the saved player data and the update-prompt state up to date at the start of a run. The
 * user data is loaded first and only absent keys are filled, so the run count and the version
 * check find every default in place. The update-prompt state has a file of its own.
 */
#include "core/data/get_setting.hpp"

#include "core/game.hpp"

namespace moss {
namespace {

constexpr std::string_view update_state_file = "upd.map";

ValueMap default_user_data(Random& random) {
  ValueMap defaults{
      {"ver", std::string(app_version)},
      {"coins", 0.0},
      {"food_apple", 3.0},
      {"food_banana", 3.0},
      {"remote_group", 0.0},
      {"ev_actions_num", 0.0},
      {"rate", 0.0},
      {"music", 1.0},
      {"sound", 1.0},
      {"lang", "XX"},
      {"run", 0.0},
      {"get_coins_prize", 0.0},
      {"reward_cnt_all", 0.0},
  };
  // emplace keeps an entry that exists, so a food given 3 above does not fall to 0.
  for (const std::string_view food : food_array) defaults.emplace(food_key(food), 0.0);

  auto pictures = coloring_lst;
  random.shuffle(pictures);
  for (int frame = 1; frame <= 3; ++frame) {
    defaults.emplace("house_pic_name_" + std::to_string(frame), std::string(pictures[frame - 1]));
  }
  return defaults;
}

}  // namespace

void get_setting(Game& game) {
  game.setting.load();
  for (auto& [key, value] : default_user_data(game.random)) {
    // Nothing is written here yet; the ud_add below saves the whole map once.
    if (!ud_get_bol(game, key)) game.setting.set_unsaved(key, std::move(value));
  }

  load_update_state(game);
  // Goes back to 0 at every run, while the other entries carry over from the file.
  game.updMap["immediate_start"] = 0.0;
  save_update_state(game);

  ud_add(game, "run", 1);
  ud_set(game, "reward_cnt_session", 0);
  // Only an absent "ver" was filled above, so a new store matches, while an older version's entry
  // is still there and gives "reinst".
  game.globals.inst_status = ud_get(game, "ver", "") == app_version ? "inst" : "reinst";
}

const std::string& is_inst(const Game& game) {
  return game.globals.inst_status;
}

ValueMap new_update_state(const Game& game) {
  const Timestamp never = game.platform.clock.from_local({2001, 6, 12, 10, 49, 15});
  return {{"flexible_start", 0.0}, {"immediate_start", 0.0}, {"last_showFlex", static_cast<double>(never)}};
}

void load_update_state(Game& game) {
  game.updMap = game.platform.storage.load_map(update_state_file).value_or(new_update_state(game));
}

void save_update_state(Game& game) {
  game.platform.storage.save_map(update_state_file, game.updMap);
}

}  // namespace moss
