#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/data/user_data.hpp"
#include "core/drawing/sprite_cache.hpp"
#include "core/globals.hpp"
#include "core/rooms/view.hpp"
#include "core/text/lockit.hpp"
#include "runtime/engine.hpp"

namespace moss {

class Dlg;

/// One run of the game, and the owner of all its state.
class Game : public Engine {
 public:
  Game(const Platform& host, Audio::Output sound_output,
       BackgroundWork::Workers workers = BackgroundWork::Workers::threads)
      : Engine(host, sound_output, workers), setting(host.storage), sprites(*this) {
    platform.device.on_away([this](bool away) {
      // The system may end a game out of sight without a word: what waits for the next write goes now.
      if (away) setting.save();
      set_away(away);
    });
  }
  ~Game() {
    platform.device.on_away(nullptr);
    world.clear();
  }

  Globals globals;
  ViewFields view;
  UserDataStore setting;
  ValueMap updMap;  ///< What spaces the update prompts.
  SpriteCache sprites;
  lockit lk;

  /// Builds a dialog's content by its name. The contents live above the core, so the application sets this.
  std::function<void(Dlg&)> get_dialog;

  bool is_desktop() const { return platform.os == Os::desktop; }
  /// A key that only the developers' build listens to.
  bool is_developer_key_held(Key key) const { return is_desktop() && platform.input.held(key); }

  /// The run-long state of one part of the game, made with its start values when first asked for.
  template <class Fields>
  Fields& fields() {
    std::shared_ptr<void>& slot = fields_[typeid(Fields)];
    if (!slot) slot = std::make_shared<Fields>();
    return *static_cast<Fields*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> fields_;
};

}  // namespace moss
