#pragma once

// Debian's Emscripten brings the standard library of LLVM 13, which lacks a few parts of C++20 that the game
// uses. The browser build includes this ahead of every source, and these fill the gaps in the standard's own
// terms; where the library has a part, it is left alone.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) To
    bit_cast(const From& from)
noexcept {
  return __builtin_bit_cast(To, from);
}

template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t size) {
  return unique_ptr<T>(new remove_extent_t<T>[size]);
}

/// In the standard's general form: no leading blanks or plus sign, no hexadecimal, no locale.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  string text(first, last);
  if (text.empty() || text[0] == '+' || isspace(static_cast<unsigned char>(text[0])) != 0) {
    return {first, errc::invalid_argument};
  }
  // strtod would read on into a hexadecimal number, which the general form ends at its "0".
  const size_t digits = text[0] == '-' ? 1 : 0;
  if (text.size() > digits + 1 && text[digits] == '0' &&
      (text[digits + 1] == 'x' || text[digits + 1] == 'X')) {
    text.resize(digits + 1);
  }
  char* stop = nullptr;
  errno = 0;
  const double parsed = strtod(text.c_str(), &stop);
  const char* end = first + (stop - text.c_str());
  if (end == first) return {first, errc::invalid_argument};
  if (errno == ERANGE) return {end, errc::result_out_of_range};
  value = parsed;
  return {end, errc{}};
}

namespace ranges {

#define MOSS_RANGE(range) std::begin(range), std::end(range)

template <class Range, class Value, class Projection = identity>
auto find(Range&& range, const Value& value, Projection projection = {}) {
  return std::find_if(MOSS_RANGE(range), [&](auto&& item) { return std::invoke(projection, item) == value; });
}

template <class Range, class Predicate, class Projection = identity>
auto find_if(Range&& range, Predicate predicate, Projection projection = {}) {
  return std::find_if(MOSS_RANGE(range),
                      [&](auto&& item) { return std::invoke(predicate, std::invoke(projection, item)); });
}

template <class Range, class Value, class Projection = identity>
auto count(Range&& range, const Value& value, Projection projection = {}) {
  return std::count_if(MOSS_RANGE(range),
                       [&](auto&& item) { return std::invoke(projection, item) == value; });
}

template <class Range, class Predicate, class Projection = identity>
bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
  return ranges::find_if(range, predicate, projection) != std::end(range);
}

template <class Range, class Predicate, class Projection = identity>
bool all_of(Range&& range, Predicate predicate, Projection projection = {}) {
  return !ranges::any_of(range, std::not_fn(predicate), projection);
}

template <class Range, class Predicate, class Projection = identity>
bool none_of(Range&& range, Predicate predicate, Projection projection = {}) {
  return !ranges::any_of(range, predicate, projection);
}

template <class Range, class Compare = std::less<>, class Projection = identity>
void sort(Range&& range, Compare compare = {}, Projection projection = {}) {
  std::sort(MOSS_RANGE(range), [&](auto&& a, auto&& b) {
    return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
  });
}

template <class Range, class Compare = std::less<>, class Projection = identity>
void stable_sort(Range&& range, Compare compare = {}, Projection projection = {}) {
  std::stable_sort(MOSS_RANGE(range), [&](auto&& a, auto&& b) {
    return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
  });
}

template <class Range, class Value>
void fill(Range&& range, const Value& value) {
  std::fill(MOSS_RANGE(range), value);
}

template <class Range, class Old, class New>
void replace(Range&& range, const Old& old_value, const New& new_value) {
  std::replace(MOSS_RANGE(range), old_value, new_value);
}

#undef MOSS_RANGE

}  // namespace ranges
}  // namespace std

#endif
