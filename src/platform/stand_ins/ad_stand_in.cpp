#include "platform/stand_ins/ad_stand_in.hpp"

#include <algorithm>
#include <string>

namespace moss {
namespace {

using Kind = FullScreenAd::Kind;

/// A video stays for a moment after it has paid, so the reward and the closing are told in different steps.
constexpr int video_closing_steps = 3;

int length_of(Kind kind) {
  return kind == Kind::interstitial ? AdStandIn::interstitial_steps
                                    : AdStandIn::video_steps + video_closing_steps;
}

/// The usual banner of 320 by 50 points, on a device of about 900 by 500 points that is held in landscape.
Size banner_size_for(Size display) {
  const double pixels_per_point =
      std::min(std::max(display.x, display.y) / 900.0, std::min(display.x, display.y) / 500.0);
  return Vec2(320, 50) * pixels_per_point + 0.5;
}

}  // namespace

AdStandIn::AdStandIn(AdSupply supply, const Device& device, Storage& storage, MessageQueue& messages)
    : supply_(supply), device_(device), storage_(storage), messages_(messages) {}

void AdStandIn::start(const AdKeys& /*keys*/) {
  banner_size_ = banner_size_for(device_.window_size());
  age_given_ = storage_.exists(age_marker);
  // At once, because the game may choose its first room in the very next step.
  send("cmp", age_given_ ? "consent_get" : "age_gate");
  request(video_);
}

void AdStandIn::set_age(int /*years*/) {
  age_given_ = true;
  storage_.write(age_marker, "");
  send("cmp", "consent_get");
}

void AdStandIn::set_banner_position(BannerAlign horizontal, BannerAlign vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  // Like the view, it follows a resized window only when it is next placed.
  banner_size_ = banner_size_for(device_.window_size());
}

void AdStandIn::remove_banner() {
  banner_ = {banner_.type};
  banner_visible_ = false;
}

void AdStandIn::update() {
  for (Slot* slot : {&banner_, &interstitial_, &video_}) advance_load(*slot);
  if (showing_) advance_showing(*showing_);
}

std::optional<BannerPlace> AdStandIn::banner() const {
  if (!is_banner_on_display()) return std::nullopt;
  return BannerPlace{horizontal_, vertical_, banner_size_};
}

std::optional<FullScreenAd> AdStandIn::full_screen_ad() const {
  if (!showing_) return std::nullopt;
  return FullScreenAd{showing_->kind, static_cast<double>(showing_->steps) / length_of(showing_->kind)};
}

void AdStandIn::close() {
  if (!showing_) return;
  const Kind kind = showing_->kind;
  showing_.reset();
  send(slot_of(kind).type, "close");
  if (kind == Kind::rewarded_video) request(video_);  // Videos load without being asked for.
}

AdStandIn::Slot& AdStandIn::slot_of(Kind kind) {
  return kind == Kind::interstitial ? interstitial_ : video_;
}

void AdStandIn::request(Slot& slot) {
  if (slot.steps_to_load == 0) slot.steps_to_load = load_steps;
}

void AdStandIn::advance_load(Slot& slot) {
  if (slot.steps_to_load == 0 || --slot.steps_to_load > 0) return;
  slot.loaded = supply_ == AdSupply::fill;
  send(slot.type, "load", slot.loaded);
}

void AdStandIn::show(Kind kind) {
  Slot& slot = slot_of(kind);
  const bool can_show = slot.loaded && !showing_;
  if (can_show) {
    slot.loaded = false;
    showing_ = Showing{kind};
  }
  send(slot.type, "show", can_show);
}

void AdStandIn::advance_showing(Showing& showing) {
  ++showing.steps;
  if (showing.kind == Kind::rewarded_video && showing.steps == video_steps) send(video_.type, "congrat");
  if (showing.steps == length_of(showing.kind)) close();
}

void AdStandIn::send(std::string_view type, std::string_view action, bool succeeded) {
  if (supply_ == AdSupply::silent) return;
  messages_.post({{{"id", std::string(message_id)},
                   {"type", std::string(type)},
                   {"action", std::string(action)},
                   {"sta", succeeded ? 1.0 : 0.0}}});
}

}  // namespace moss
