#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace moss {

class BadCommand : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A command, read from left to right. Each read throws BadCommand when what it wants is not there.
class Words {
 public:
  explicit Words(std::string_view line);

  std::string next();
  double number();
  int whole_number(int least, int most);
  /// All that is left, blanks included.
  std::string rest();
  void expect_end() const;

 private:
  std::string take(std::size_t length);

  std::string_view left_;
};

}  // namespace moss
