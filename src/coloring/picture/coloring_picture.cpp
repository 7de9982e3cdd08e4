/*
 * Runs the picture being painted, from loading its colours to handing over its last export. A
 * press is resolved to a region by counting pixels, then paints or erases it; both change the
 * painting, start an effect and save. The colour map is queued at once, while the export is drawn
 * band by band over later frames and queued when a read yields the whole painting. Steps advance
 * the effects and settle finished saves, and drawing moves the export along.
 */
#include "coloring/picture/coloring_picture.hpp"

#include "coloring/coloring_event.hpp"
#include "coloring/files/painting_files.hpp"
#include "coloring/files/painting_saves.hpp"
#include "coloring/frames/frame_keys.hpp"
#include "core/hints/hnd.hpp"
#include "core/rooms/room_change.hpp"
#include "core/sound/sound.hpp"

namespace moss {
namespace {

constexpr double picture_scale = 0.755;
constexpr int steps_before_a_finished_picture_plays = 15;
constexpr std::string_view snd_coloring = "sound/snd_coloring.ogg";
constexpr std::string_view snd_lastic = "sound/snd_lastic.ogg";

}  // namespace

// Members are initialised in the order of their declaration, so numb and current_color must be
// declared before materials_, whose initialiser moves the materials away.
ColoringPicture::ColoringPicture(PictureMaterials materials)
    : numb(materials.name), current_color(materials.first_color), materials_(std::move(materials)) {}

void ColoringPicture::on_create() {
  mt_global = true;
  set_scale(picture_scale);
}

void ColoringPicture::on_destroy() {
  // Draws the bands still due, so that leaving the room right after a tap does not lose that tap
  // from the export.
  finish_export();
  show_.silence();
  help_map.destroy();
}

void ColoringPicture::load() {
  set_sprite(materials_.anim);
  stand_at_rest(puppet);
  const RegionSet regions = tint_region_slots();
  // Without regions there is nothing to paint, so the rest of the loading is skipped and the
  // player goes back to the menu.
  if (regions.none()) {
    dlog(game(), "The slots of the picture " + numb + " cannot be listed");
    return fade_to_room(game(), rm_menu);
  }

  // The stored colours must be in place before the steps below, which compare the export with
  // them, build the effects on them and count what is painted.
  painting_ = Painting(regions, read_colors(game(), numb));
  mend_export();
  effects_ = PaintEffects(painting_);
  if (painting_.is_complete()) auto_play_.set(steps_before_a_finished_picture_plays);
  load_pixel_counts();
  renderer_.warm_up();
  help_map = ColoringHelpMap::create_for(*this);
  restart_hint_timer();
  record_first_progress(game(), numb, painting_.slots_tap_cnt());
}

// Gives each region's slots the colour that stands for its number, and collects the regions found.
// Slots that belong to no region keep their colour.
RegionSet ColoringPicture::tint_region_slots() {
  RegionSet regions;
  for (const std::string& slot : puppet.slot_names()) {
    const std::optional<int> region = region_of_slot(slot);
    if (!region) continue;
    regions.set(*region);
    puppet.set_slot_color(slot, region_id_color(*region));
  }
  return regions;
}

void ColoringPicture::load_pixel_counts() {
  // Counting every pixel is the fallback; its result is written out, so that a later load can read
  // it instead.
  if (const auto stored = read_pixel_counts(game(), numb, painting_.slots_active())) {
    colors_count = *stored;
  } else {
    gen_pix_count();
  }
}

void ColoringPicture::gen_pix_count() {
  colors_count = renderer_.count_all_pixels();
  write_pixel_counts(game(), numb, colors_count);
}

std::optional<int> ColoringPicture::region_at(Vec2 point) {
  return pick_region(renderer_.count_pixels_under(point), colors_count);
}

void ColoringPicture::on_global_press() {
  // A press is also dropped while presave_ind is set, that is, from a save until the next draw.
  if (!tap_area(position()).contains(mt_mouse()) || presave_ind) return;
  const std::optional<int> region = region_at(mt_mouse());
  if (clear_area) {
    if (region && painting_.is_painted(*region)) erase(*region);
    return;
  }
  // Sounds even when the press hits no region or one that already has the current colour.
  snd(game(), snd_coloring).set_pitch(random().real(0.9, 1));
  if (region && painting_.colors()[*region] != current_color) paint(*region, mt_mouse());
}

void ColoringPicture::paint(int region, Vec2 finger) {
  if (!cur_sound) cur_sound = sndPlay(game(), std::string(materials_.snd_colloring) + ".ogg");
  // Read before the colour is set, so that only the tap that completes the picture starts the
  // timer and the event below, not a repaint of a finished one.
  const bool was_complete = painting_.is_complete();
  // Has to come before set_color, which overwrites the old colour that the reveal starts from.
  effects_.start_reveal(region, painting_.colors()[region], current_color, finger);
  painting_.set_color(region, current_color);
  cancel_hint_hands(game());
  restart_hint_timer();
  save();
  report_start();

  if (was_complete || !painting_.is_complete()) return;
  auto_play_.set(seconds(2.5));
  if (first_time(game(), "anal_full_finish_rozukr_" + numb)) send_coloring_event(game(), "full_finish", numb);
}

void ColoringPicture::erase(int area_to_clear) {
  // A picture with a region missing must not go on playing, nor start to when the alarm runs out.
  auto_play_.cancel();
  show_.stop();
  effects_.start_erase_fade(area_to_clear, painting_.colors()[area_to_clear]);
  painting_.set_color(area_to_clear, unpainted);
  snd(game(), snd_lastic);
  send_coloring_event(game(), "clean", numb);
  save();
  restart_hint_timer();
  if (painting_.slots_tap_cnt() == 0) {
    // The save above has just ordered an export. It is dropped first, or its last band would queue
    // a new file after the blank one and bring the export back.
    renderer_.drop_exports();
    painting_saves(game()).save_blank(game(), numb);
  }
}

// The game may have ended between the two saves of a tap, with the export still a tap behind.
void ColoringPicture::mend_export() {
  // With something painted, an export that does not show the stored colours is drawn anew.
  if (painting_.slots_tap_cnt() > 0) {
    if (!export_shows(game(), numb, painting_.colors())) renderer_.order_export(painting_.colors());
  } else if (has_export(game(), numb) && game().platform.storage.exists(colors_path(numb))) {
    // Without its colour map, lost or kept aside as damaged, the export is all that is left of a painting.
    painting_saves(game()).save_blank(game(), numb);
  }
}

void ColoringPicture::save() {
  // Presses wait for the next drawn frame, as they would for a picture that had to change its pose.
  presave_ind = puppet.frame();
  // Lets on_draw put off the first band, so that the step of the tap does not carry that work as
  // well.
  saved_in_step_ = game().step_count();
  painting_saves(game()).save_colors(game(), numb, painting_.colors());
  renderer_.order_export(painting_.colors());
  hang_in_free_frame(game(), numb);
}

// The export always shows the picture at rest.
void ColoringPicture::draw_export_band() {
  // The pose is put back afterwards, animation first and then frame, so that a picture that is
  // playing goes on where it was.
  const double frame = puppet.frame();
  const std::string animation = puppet.animation();
  puppet.play(rest_animation);
  renderer_.draw_export_band();
  puppet.play(animation);
  puppet.set_frame(frame);
}

void ColoringPicture::take_export_band() {
  if (std::optional<PaintingExport> painting = renderer_.read_export_band())
    painting_saves(game()).save_export(game(), numb, std::move(*painting));
}

void ColoringPicture::finish_export() {
  // Each round draws a band and reads it back at once, without waiting for another frame as
  // on_draw does.
  while (renderer_.is_exporting()) {
    draw_export_band();
    take_export_band();
  }
}

void ColoringPicture::report_start() {
  // The exchange marks the start and yields the former value, so first_time is asked only at the
  // first paint of this object.
  if (!std::exchange(start_coloring, true) && first_time(game(), "anal_picture_started_" + numb)) {
    send_coloring_event(game(), "start", numb);
  }

  const std::string started_key = "start_picture" + numb;
  if (ud_get_bol(game(), started_key)) return;
  ud_set(game(), started_key, numb);
  send_coloring_event(game(), "start_picture", take_next_number(game(), "started_pic_anal_rozukrash"));
}

void ColoringPicture::show_hint() {
  const std::optional<int> region = painting_.first_in_need_of(current_color);
  if (!region) return;
  if (help_map) help_map->point_at(*region);
  // No pulse runs for unpainted, so the timer is restarted here. For a colour, on_step restarts it
  // when advance_pulse reports true.
  if (current_color == unpainted) {
    restart_hint_timer();
  } else {
    effects_.start_pulse(*region);
  }
}

void ColoringPicture::on_step() {
  if (effects_.advance_pulse()) restart_hint_timer();
  effects_.advance_erase_fades();
  painting_saves(game()).settle_done(game());
}

void ColoringPicture::on_draw(Renderer& /*renderer*/) {
  // Taking the value also clears it, which lets presses through again. The pose settles on a whole
  // frame: 12.6 becomes 13.
  if (const auto frame = std::exchange(presave_ind, std::nullopt)) puppet.set_frame(std::round(*frame));
  effects_.grow_reveal();
  take_export_band();  // Before this frame gives the driver more to draw.
  renderer_.display(effects_);
  // A band drawn here is read at the next draw, by take_export_band above.
  if (renderer_.is_exporting() && game().step_count() != saved_in_step_) draw_export_band();
}

void ColoringPicture::describe(ValueMap& fields) const {
  fields["numb"] = numb;
  fields["slots_cnt"] = static_cast<double>(painting_.slots_cnt());
  fields["slots_tap_cnt"] = static_cast<double>(painting_.slots_tap_cnt());
}

double painted_share(const World& world) {
  // Without a picture in the world the share is 0, so callers need not check for one.
  const auto* picture = world.first<ColoringPicture>();
  return picture ? picture->painting().painted_share() : 0;
}

}  // namespace moss
