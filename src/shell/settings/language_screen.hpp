#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// Fills rm_language.
void build_language_screen(Game& game);

/// The picture of a language's flag with its own name.
std::string flag_file(std::string_view code);

/// One language to choose. The current one is ticked.
class BtnLanguage final : public Btn {
 public:
  explicit BtnLanguage(std::string_view code) : locale(code) {}

  const std::string locale;
  bool sel = false;  ///< It is the current language.

  void describe(ValueMap& fields) const override { fields["locale"] = locale; }

 private:
  void on_create() override;
  void on_action() override;
  void on_draw(Renderer& renderer) override;
};

}  // namespace moss
