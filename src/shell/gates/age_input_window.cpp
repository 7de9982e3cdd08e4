/*
 * Runs the age gate from its prompt to the entry into the game. A press in the field opens the
 * list, whose on_accept fills in age; drawing shows that age, and confirm passes it to the ad
 * platform and moves on. While age is empty, confirm opens the list instead. The window destroys
 * its button, link and list along with itself.
 */
#include "shell/gates/age_input_window.hpp"

#include "core/analytics/send_event.hpp"
#include "core/buttons/btn.hpp"
#include "core/text/text_sprite.hpp"
#include "core/util/utilities.hpp"
#include "shell/gates/age_input_controller.hpp"
#include "shell/gates/age_input_list.hpp"
#include "shell/gates/age_texts.hpp"

namespace moss {

namespace {

constexpr Vec2 window_place{512, 287};

// From the window's centre.
constexpr Rect field_area{-150, -100, 150, 100};
constexpr Vec2 prompt_place{0, -180};
constexpr Vec2 confirm_place{0, 140};

constexpr double link_margin = 20;
// The highest age that is still reported as not adult: 13 gives false and 14 gives true.
constexpr int oldest_child_age = 13;

template <class... Values>
void report_age_gate(Game& game, const Values&... values) {
  send_event(game, "ads_counter", "age_gate", values...);
}

}  // namespace

void build_age_gate(Game& game) {
  instance_create<AgeInputWindow>(game, window_place);
}

void AgeInputWindow::on_create() {
  const AgeWindowTexts& texts = get_age_loc_text1(game());
  // The sound stays paused until confirm goes through with an age, which resumes it.
  game().audio.pause_all();
  sd(game(), "AGE WINDOW");
  report_age_gate(game(), "age_request");

  set_sprite(sprite_asset(game(), "spr_age_white_mask"));
  look.scale = age_backdrop_scale;
  selection_ = sprite_asset(game(), "spr_age_select");
  prompt_ = _text_to_sprite(game(), texts.prompt, 30, centred_bold, 800);

  auto& button = instance_create<AgeInputConfirm>(game(), position() + confirm_place, depth - 1);
  // The label and the action are filled in after creation, so AgeInputConfirm::on_create cannot
  // count on them.
  button.label = _text_to_sprite(game(), texts.confirm, 30, centred_bold, 300);
  button.on_action = {*this, &AgeInputWindow::confirm};
  confirm_ = button;

  auto& link = instance_create<AgeInputLink>(game(), view().top_left() + link_margin, depth - 1);
  link.link_init(texts.link);
  // The width is known only once link_init has set the sprite. Moving the centred text by half its
  // width puts its left edge at the margin: a link 120 wide moves by 60.
  link.x += link.bbox().width() / 2;
  link_ = link;
}

void AgeInputWindow::on_destroy() {
  list_.destroy();
  confirm_.destroy();
  link_.destroy();
}

void AgeInputWindow::on_press() {
  if (field_area.contains(mt_mouse() - position())) open_list();
}

void AgeInputWindow::open_list() {
  // Asks the world and not list_, so a list from anywhere keeps a second one from opening.
  if (world().exists<AgeInputList>()) return;
  auto& list = instance_create<AgeInputList>(game(), position(), depth - 2);
  list.age_list_set_start_year(age);
  // Capturing this holds only because on_destroy takes the list down with the window. A cancelled
  // list never calls back, so an age chosen earlier stays.
  list.on_accept = [this](int chosen) { age = chosen; };
  list_ = list;
}

void AgeInputWindow::confirm() {
  if (!age) return open_list();

  game().platform.ads.set_age(*age);
  report_age_gate(game(), "age_input", *age);
  report_age_gate(game(), "adult", *age > oldest_child_age);
  game().audio.resume_all();
  // The window and its parts go with the room at the end of this step. Any sooner, an empty frame would
  // flash.
  enter_game(game());
}

void AgeInputWindow::on_draw(Renderer& renderer) {
  if (!age) blink_phase_ += 0.2;
  self_draw(renderer);
  for (const double line_y : {y - 51, y + 50}) {
    renderer.draw_line({x - 80, line_y}, {x + 78, line_y}, 5, colors::black);
  }
  // Until an age is chosen the marker's alpha swings between 0 and 1, about 31 draws to a cycle
  // (2π / 0.2). After that it stays at 1.
  renderer.draw(selection_, position(), {.alpha = age ? 1 : 0.5 + 0.5 * std::sin(blink_phase_)});
  renderer.draw(prompt_, position() + prompt_place, {.blend = colors::black});
  draw_birth_year(renderer, game(), age, position(), colors::black);
}

void AgeInputConfirm::on_create() {
  set_sprite(sprite_asset(game(), "spr_age_button"));
}

void AgeInputConfirm::on_destroy() {
  // Or a window that goes during the dip would leave every button deaf.
  enable_buttons(world(), true);
}

void AgeInputConfirm::on_press() {
  // A press during the dip is ignored, so one dip leads to one action.
  if (dip_.running()) return;
  dip_.start(*this);
  enable_buttons(world(), false);
}

void AgeInputConfirm::on_step() {
  if (!dip_.advance(*this)) return;
  // The buttons are enabled before the action, which may open the list or leave the room.
  enable_buttons(world(), true);
  on_action();
}

void AgeInputConfirm::on_draw(Renderer& renderer) {
  self_draw(renderer);
  draw_over(renderer, label, position(), colors::black);
}

void AgeInputLink::link_init(std::string_view text) {
  set_sprite(_text_to_sprite(game(), text, 20, centred_bold | text_style::underline, 300));
  look.blend = Color::hex(0x6EC7FF);
}

void AgeInputLink::on_press() {
  report_age_gate(game(), "policy_link");
  url_open_wrap(game(), game().platform.store().privacy_policy);
}

}  // namespace moss
