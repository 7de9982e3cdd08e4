#pragma once

#include "coloring/hint/coloring_help_map.hpp"
#include "coloring/picture/picture_renderer.hpp"
#include "coloring/picture/picture_show.hpp"
#include "core/touch/mt_obj.hpp"

namespace moss {

/// What the screen hands to a new picture.
struct PictureMaterials {
  std::string name;
  SpritePtr anim;                  ///< The skeleton.
  SpritePtr spr_bgrid;             ///< The paper.
  std::string_view snd_colloring;  ///< The paint stroke's stream, without its ending.
  Color first_color;
};

/// The page that the player colours: a tap fills the region under the finger, or erases it. Every change is
/// saved at once, and the finished page comes alive.
class ColoringPicture final : public MtObj {
 public:
  explicit ColoringPicture(PictureMaterials materials);

  const std::string numb;   ///< The picture's name.
  Color current_color;      ///< `unpainted` while the eraser is selected.
  bool clear_area = false;  ///< Taps erase.

  /// Finds the regions and brings back the saved painting.
  void load();

  const Painting& painting() const { return painting_; }
  const PaintEffects& effects() const { return effects_; }
  /// The region that a tap at the point would reach.
  std::optional<int> region_at(Vec2 point);

  /// Starts the picture's own animation, or stops it.
  void play_or_stop() { show_.toggle(); }
  void restart_hint_timer() { hint_timer_.set(seconds(8)); }

  void on_global_press() override;
  void describe(ValueMap& fields) const override;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_animation_end() override { show_.loop(); }
  void on_room_end() override { finish_export(); }
  void on_draw(Renderer& renderer) override;

  RegionSet tint_region_slots();
  void load_pixel_counts();
  void gen_pix_count();
  void paint(int region, Vec2 finger);
  void erase(int area_to_clear);
  /// Draws the export again when it does not show the colour map, or removes it from a blank painting.
  void mend_export();
  void save();
  /// The export is drawn over the frames after a save, a band a frame, each read back in the next.
  void draw_export_band();
  void take_export_band();
  void finish_export();
  void report_start();
  void show_hint();

  PictureMaterials materials_;
  Painting painting_;
  PaintEffects effects_;
  PictureRenderer renderer_{*this, materials_.spr_bgrid};
  PictureShow show_{*this, numb};
  PixelCounts colors_count{};  ///< Each region's area.
  /// The frame to go back to after a save. Presses wait for that, so that they hit what the screen shows.
  std::optional<double> presave_ind;
  std::int64_t saved_in_step_ = -1;  ///< Its frame has enough to do.
  bool start_coloring = false;       ///< The first paint of this visit has been reported.
  Handle<Fsnd> cur_sound;            ///< The paint stroke.
  Handle<ColoringHelpMap> help_map;
  Alarm auto_play_{*this, [this] { show_.play(); }};
  Alarm hint_timer_{*this, [this] { show_hint(); }};
};

/// How much of the room's picture is painted, from 0 to 1; 0 without a picture.
double painted_share(const World& world);

}  // namespace moss
