#pragma once

#include <cstddef>
#include <vector>

#include "runtime/world/instance.hpp"

namespace moss {

/// The living instances of a type, in creation order. Handlers may create and destroy instances during a
/// walk: the destroyed are skipped, and the new ones are not met.
template <class T>
class InstanceList {
 public:
  class Iterator {
   public:
    Iterator(const std::vector<Instance*>& all, std::size_t index, std::size_t end)
        : all_(&all), index_(index), end_(end) {
      skip_destroyed();
    }

    T& operator*() const { return static_cast<T&>(*(*all_)[index_]); }
    Iterator& operator++() {
      ++index_;
      skip_destroyed();
      return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    void skip_destroyed() {
      while (index_ < end_ && !(*all_)[index_]->is_alive()) ++index_;
    }

    const std::vector<Instance*>* all_;
    std::size_t index_;
    std::size_t end_;
  };

  explicit InstanceList(const std::vector<Instance*>& all) : all_(&all), size_(all.size()) {}

  Iterator begin() const { return {*all_, 0, size_}; }
  Iterator end() const { return {*all_, size_, size_}; }

 private:
  const std::vector<Instance*>* all_;
  std::size_t size_;
};

}  // namespace moss
