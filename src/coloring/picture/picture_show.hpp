#pragma once

#include "core/sound/fsnd.hpp"

namespace moss {

/// A page stands in this animation's first frame until it comes alive.
inline constexpr std::string_view rest_animation = "start";

inline void stand_at_rest(Puppet& page) {
  page.play(rest_animation);
  page.speed = 0;
}

/// A picture's own animation with its sounds: "start" once, then "idle" over and over.
class PictureShow {
 public:
  PictureShow(GameObject& picture, std::string name) : picture_(picture), name_(std::move(name)) {}

  /// Neither does anything when the picture already plays, or stands.
  void play();
  void stop();
  void toggle() { live ? stop() : play(); }
  /// At the end of either animation.
  void loop();
  void silence() const { sound.destroy(); }

 private:
  void perform(std::string_view animation);
  void confeti_complate() const;

  GameObject& picture_;
  std::string name_;
  bool live = false;
  Handle<Fsnd> sound;
};

}  // namespace moss
