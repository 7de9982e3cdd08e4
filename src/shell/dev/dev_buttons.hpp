#pragma once

#include "core/buttons/btn.hpp"
#include "shell/dev/tuning_download.hpp"

namespace moss {

/// Downloads the tuning values, and wears another face until they have been applied. Its start position is
/// its place on the screen.
class BtnSv final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
  void on_end_step() override;

  TuningDownload download_;
};

/// A wide button that leads to a room.
class BtnStartRoom : public Btn {
 public:
  void on_action() override;

 protected:
  BtnStartRoom(std::string_view label, RoomId room) : label_(label), room_(room) {}

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;

  std::string_view label_;
  RoomId room_;
};

class BtnStartDemo final : public BtnStartRoom {
 public:
  BtnStartDemo() : BtnStartRoom("DEMO_1", rm_house) {}
};

class BtnStartTestRoom final : public BtnStartRoom {
 public:
  BtnStartTestRoom() : BtnStartRoom("test room", rm_test_room) {}
};

/// Switches the house's overlay of the pet's needs ("otladka": debugging).
class DmBtnOtladka final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;
};

}  // namespace moss
