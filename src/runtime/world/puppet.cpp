/*
 * Joins a skeleton's playback to the pictures that it moves. bind decides whether there is a
 * player, and nothing touches the skeleton without one. Drawing, bounds and hit tests all go
 * through visit_shown, so they agree on which slots show and where. A slot, bone or animation name
 * that the skeleton lacks is noted in missing_.
 */
#include "runtime/world/puppet.hpp"

#include <algorithm>

namespace moss {

template <class Visitor>
void Puppet::visit_shown(const Transform& placement, Visitor visit) const {
  if (!player_) return;
  for (const PosedSlot& slot : player_->pose()) {
    if (slot.alpha <= 0) continue;
    const auto attachment = std::ranges::find(attachments_, slot.slot, &Attachment::slot);
    if (attachment != attachments_.end()) {
      // An attachment with a null sprite still takes the slot, which then shows nothing instead of
      // the animation's picture.
      if (attachment->sprite)
        visit(slot, *attachment->sprite, placement * slot.transform * attachment->placement);
    } else if (slot.picture >= 0) {
      visit(slot, *sprite_->parts()[slot.picture], placement * slot.transform);
    }
  }
}

void Puppet::bind(const SpritePtr& sprite, MissingAssets& missing) {
  missing_ = &missing;
  sprite_ = sprite;
  // Attachments hold slot indices of the old skeleton, which mean nothing in the next one.
  attachments_.clear();
  player_.reset();
  if (!sprite || !sprite->skeleton()) return;
  player_.emplace(sprite->skeleton());
  // set_skin returns early for an unchanged name, so the kept skin has to be handed to the new
  // player here.
  player_->set_skin(skin_);
}

void Puppet::play(std::string_view animation, double fade_frames) {
  if (!player_) return;
  if (!player_->skeleton().has_animation(animation)) missing_->insert("animation " + std::string(animation));
  player_->play(animation, fade_frames);
}

const std::string& Puppet::animation() const {
  static const std::string none;
  return player_ ? player_->animation() : none;
}

int Puppet::frame_count() const {
  return player_ ? player_->frame_count() : 0;
}

double Puppet::frame() const {
  return player_ ? player_->frame() : 0;
}

void Puppet::set_frame(double frame) {
  if (player_) player_->set_frame(frame);
}

void Puppet::hold_frame(double frame) {
  set_frame(frame);
  // Neither play nor bind restores the speed, so a held puppet stays still until the caller sets
  // it again.
  speed = 0;
}

void Puppet::set_skin(std::string_view skin) {
  if (skin == skin_) return;
  // Stored even without a skeleton, for the next bind to apply.
  skin_ = skin;
  if (!player_) return;
  if (!player_->skeleton().has_skin(skin_)) missing_->insert("skin " + skin_);
  player_->set_skin(skin_);
}

std::span<const std::string> Puppet::slot_names() const {
  return player_ ? player_->skeleton().slot_names() : std::span<const std::string>{};
}

std::optional<int> Puppet::find_slot(std::string_view name) const {
  if (!player_) return std::nullopt;
  const std::optional<int> slot = player_->skeleton().find_slot(name);
  if (!slot) missing_->insert("slot " + std::string(name));
  return slot;
}

void Puppet::set_slot_color(std::string_view slot, Color color, double alpha) {
  if (const auto index = find_slot(slot)) player_->set_slot_color(*index, color, alpha);
}

void Puppet::set_attachment(std::string_view slot, SpritePtr sprite, double angle) {
  const auto index = find_slot(slot);
  if (!index) return;
  // Keeps at most one attachment for each slot, which lets visit_shown stop at the first it finds.
  std::erase_if(attachments_, [&](const Attachment& old) { return old.slot == *index; });
  attachments_.push_back({*index, std::move(sprite), Transform::place({0, 0}, {1, 1}, angle)});
}

SkeletonPlayer::Progress Puppet::advance() {
  return player_ && speed > 0 ? player_->advance(speed) : SkeletonPlayer::Progress{};
}

std::optional<Vec2> Puppet::bone_at(std::string_view bone, const Transform& placement) const {
  if (!player_) return std::nullopt;
  const std::optional<int> index = player_->skeleton().find_bone(bone);
  if (!index) {
    missing_->insert("bone " + std::string(bone));
    return std::nullopt;
  }
  return placement.apply(player_->bone_origin(*index));
}

std::optional<Rect> Puppet::bounds(const Transform& placement) const {
  std::optional<Rect> all;
  const auto add = [&](const Rect& box) { all = all ? all->joined(box) : box; };
  if (player_) {
    // The skeleton's own box counts whatever the slots show; they can only widen it.
    if (const auto box = player_->skeleton().box()) add(placement.apply(*box));
  }
  visit_shown(placement, [&](const PosedSlot& slot, const Sprite& part, const Transform& where) {
    if (slot.in_bounds && where.determinant() != 0) add(where.apply(part.bounds()));
  });
  return all;
}

bool Puppet::covers(const Transform& placement, Vec2 point) const {
  bool covered = false;
  visit_shown(placement, [&](const PosedSlot& slot, const Sprite& part, const Transform& where) {
    // The visit cannot be cut short, so once a part is hit the || skips the tests of the remaining
    // ones.
    covered =
        covered || (slot.in_bounds && where.determinant() != 0 && part.covers(where.inverse().apply(point)));
  });
  return covered;
}

void Puppet::draw(Renderer& renderer, const Transform& placement, Color blend, double alpha) const {
  if (renderer.is_discarding()) return;
  visit_shown(placement, [&](const PosedSlot& slot, const Sprite& part, const Transform& where) {
    // Capping alpha at 1 keeps a translucent slot translucent: 0.5 under an alpha of 2 stays 0.5
    // and does not become 1.
    renderer.draw(part, where, 0, slot.color * blend, slot.alpha * std::min(alpha, 1.0));
  });
}

}  // namespace moss
