#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/notation.hpp"

namespace moss::synth {

/// A line of a recipe: a name, plain words and "key=value" options. It notes what is read of it, so that a
/// misspelt or misplaced option can be reported.
class Line {
 public:
  Line(std::string place, const std::vector<std::string>& tokens);

  /// Where it stands, for errors.
  const std::string& place() const { return place_; }
  const std::string& name() const { return name_; }

  /// At least one; `what` names them for the mistake of giving none.
  const std::vector<std::string>& words(std::string_view what) const;
  const std::string& only_word(std::string_view what) const;

  std::optional<std::string_view> text(std::string_view key) const;
  std::optional<double> number(std::string_view key, Limits limits) const;

  void check_all_read() const;

 private:
  struct Option {
    std::string name;
    std::string value;
    mutable bool read = false;
  };

  std::string place_;
  std::string name_;
  std::vector<std::string> words_;
  std::vector<Option> options_;
  mutable bool words_read_ = false;
};

/// Runs `work`, and throws a mistake in it on as a runtime error that begins with the place.
template <typename Work>
auto at_place(const std::string& place, Work work) {
  try {
    return work();
  } catch (const Mistake& mistake) {
    throw std::runtime_error(place + ": " + mistake.what());
  }
}

}  // namespace moss::synth
