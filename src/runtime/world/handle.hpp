#pragma once

#include <functional>
#include <memory>

namespace moss {

/// Refers to an instance without keeping it: empty once the instance is destroyed or its room has ended.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* instance) : instance_(instance), alive_(instance ? instance->life() : nullptr) {}
  Handle(T& instance) : Handle(&instance) {}

  T* get() const { return alive_ && *alive_ ? instance_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  /// Destroys the instance, if it is still there.
  void destroy() const {
    if (T* instance = get()) instance->destroy();
  }

 private:
  T* instance_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

/// Something to do later. Unlike std::function, an empty one may be called and does nothing.
class Callback {
 public:
  Callback() = default;

  template <std::invocable Action>
  requires(!std::same_as<Action, Callback>) Callback(Action action) : action_(std::move(action)) {}

  /// Runs a method of the instance, or a function given the instance, unless the instance has gone by then.
  template <class T, std::invocable<T&> Action>
  Callback(T& target, Action action)
      : action_([handle = Handle<T>(target), action = std::move(action)] {
          if (handle) std::invoke(action, *handle);
        }) {}

  explicit operator bool() const { return static_cast<bool>(action_); }
  void operator()() const {
    if (action_) action_();
  }

 private:
  std::function<void()> action_;
};

}  // namespace moss
