#pragma once

#include "core/touch/mt_obj.hpp"
#include "pet_home/house/furniture.hpp"

namespace moss {

class NewGreenCharacter;
struct DropTarget;

/// A piece of furniture onto which the pet is dropped. It glows while a held pet that it would take is over
/// it.
class DecorForDnd final : public MtObj {
 public:
  explicit DecorForDnd(const DropTarget& kind) : kind_(kind) {}

  Furniture furniture() const;
  /// Where the held pet is taken: as large as the picture's bounding box, around the target's position. A
  /// flat toy's box reaches higher than what it shows, so that a pet held high over it is still caught.
  Rect zone() const;
  bool near_dnd() const { return static_cast<bool>(collision_id_char); }
  /// How close that pet is to the centre line, from 0.01 to 0.99.
  double cpd_get() const;
  /// A toy hides while it is in use, since the pet's animations bring their own.
  bool visible_off() const;

  /// The held pet has been let go. Starts what the target is for, if the pet is near.
  void drop_pet();

  std::string type_name() const override;

 private:
  void on_create() override;
  void on_step() override { update_near(); }
  void on_draw(Renderer& renderer) override;

  void update_near();
  void clear_near_dnd();
  bool would_take(const NewGreenCharacter& pet) const;

  const DropTarget& kind_;
  Handle<NewGreenCharacter> collision_id_char;  ///< The held pet over it, if it would take it.
  double collision_point_distance = 0;          ///< From that pet, sideways.
};

void place_drop_targets(Game& game);
DecorForDnd* find_drop_target(const World& world, Furniture furniture);

}  // namespace moss
