/*
 * Switches the picture between standing still and playing, with a sound to match. play() and
 * stop() set live first and return if it already had that value, so repeated calls neither restart
 * the animation nor tell the buttons again. When an animation ends, loop() starts "idle" and its
 * sound together.
 */
#include "coloring/picture/picture_show.hpp"

#include "coloring/files/painting_files.hpp"
#include "coloring/picture/picture_renderer.hpp"
#include "coloring/screen/coloring_play_btn.hpp"
#include "core/effects/confeti.hpp"

namespace moss {
namespace {

constexpr int confetti_bursts = 7;
constexpr int confetti_spacing = 15;

std::vector<Vec2> grid_over(const Rect& area, int spacing) {
  std::vector<Vec2> points;
  for (int across = 0; across <= area.width(); across += spacing) {
    for (int down = 0; down <= area.height(); down += spacing) {
      points.push_back(area.top_left() + Vec2{across, down});
    }
  }
  return points;
}

}  // namespace

void PictureShow::play() {
  if (std::exchange(live, true)) return;
  picture_.world().for_all<ColoringPlayBtn>(&ColoringPlayBtn::show_stop);
  confeti_complate();
  // Undoes the zero speed of stand_at_rest(), which would hold the animation in its first frame.
  picture_.puppet.speed = 1;
  perform(rest_animation);
}

void PictureShow::stop() {
  if (!std::exchange(live, false)) return;
  picture_.world().for_all<ColoringPlayBtn>(&ColoringPlayBtn::show_play);
  stand_at_rest(picture_.puppet);
  silence();
}

void PictureShow::loop() {
  perform("idle");
}

void PictureShow::perform(std::string_view animation) {
  silence();
  picture_.puppet.play(animation);
  sound = sndPlay(picture_.game(), picture_folder(name_) + std::string(animation) + ".ogg");
}

void PictureShow::confeti_complate() const {
  Game& game = picture_.game();
  if (!first_time(game, "complate_confeti_" + name_)) return;

  std::vector<Vec2> points = grid_over(tap_area(picture_.position()), confetti_spacing);
  game.random.shuffle(points);
  // Needs at least seven points: an area of 670 by 374 gives 45 columns of 25, so 1125. After the
  // shuffle the first seven are random and distinct.
  for (const Vec2 point : std::span(points).first(confetti_bursts)) {
    instance_create<Confeti>(game, point, picture_.depth - 1).timer = game.random.integer(0, seconds(3));
  }
}

}  // namespace moss
