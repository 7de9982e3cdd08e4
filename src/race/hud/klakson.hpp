#pragma once

#include "core/sound/fsnd.hpp"
#include "core/touch/mt_obj.hpp"

namespace moss {

/// The race's horn. It sounds one horn at a time and looks pressed while held.
class Klakson final : public MtObj {
 public:
  void on_press() override;
  void on_global_release() override;

 private:
  void on_create() override;

  SpritePtr up_;
  SpritePtr pressed_;
  Handle<Fsnd> last_horn_;
};

/// The file of one of the nine horns, counted from 0.
std::string horn_sound(int number);

}  // namespace moss
