#pragma once

#include "core/game_object.hpp"

namespace moss {

/// Start-up. It shows the logo, brings up the services one after another and chooses the first room.
class Start final : public GameObject {
 private:
  void on_create() override;
  void on_message(const Message& message) override;
  void on_animation_end() override;
  void on_draw(Renderer& renderer) override;

  void create_services();
  void create_ad_controller();
  void leave();

  bool assets_init = false;     ///< The packaged files are ready.
  bool start_optimize = false;  ///< The first start on Android, which gives the services more time.
  bool logo_ended_ = false;
  bool has_services_ = false;
  int warm_up_turn_ = 0;

  Alarm leave_{*this, [this] { leave(); }};
  Alarm create_ad_controller_{*this, [this] { create_ad_controller(); }};
};

}  // namespace moss
