#pragma once

#include "core/dialogs/dlg_btn.hpp"
#include "shell/menu/other_games.hpp"

namespace moss {

/// A wide button with an icon at its left end.
class SettingsBtn : public DlgBtn {
 protected:
  /// `icon_place` is from the top-left corner of the button's box.
  explicit SettingsBtn(Vec2 icon_place) : icon_place_(icon_place) {}

  /// The name of the icon that shows the setting as it is now.
  virtual std::string_view icon() const = 0;

  void on_create() override;
  void on_draw(Renderer& renderer) override;

 private:
  Vec2 icon_place_;
};

class BtnSettingsMusic final : public SettingsBtn {
 public:
  BtnSettingsMusic() : SettingsBtn({12, 16}) {}

  void switch_music(bool on);

 private:
  std::string_view icon() const override;
  void on_use() override;
};

/// The music follows the sound.
class BtnSettingsSound final : public SettingsBtn {
 public:
  BtnSettingsSound() : SettingsBtn({12, 11}) {}

 private:
  std::string_view icon() const override;
  void on_use() override;
};

/// Shows the current flag, and leads to the language screen.
class BtnSettingsLang final : public SettingsBtn {
 public:
  BtnSettingsLang() : SettingsBtn({12, 11}) {}

 private:
  std::string_view icon() const override { return "spr_lang"; }
  void on_create() override;
  void on_use() override;
  void on_draw(Renderer& renderer) override;

  SpritePtr flag_;
};

/// To the maker's other games, through the parental gate.
class BtnSettingsGames final : public DlgBtn {
  void on_create() override;
  void on_use() override;
  void on_draw(Renderer& renderer) override;

  OtherGamesLook marks_;
};

/// To the shop.
class BtnSettingsStore final : public DlgBtn {
  void on_create() override;
  void on_use() override;
};

}  // namespace moss
