#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vec2.hpp"

namespace moss {

/// Where the ad banner stands, in the ad SDK's codes.
enum class BannerAlign { right = 1, centre = 2, left = 3, top = 4, bottom = 5 };

struct AdKeys {
  std::string application_key;
  std::array<std::string, 3> tokens;
};

/// The ad-mediation SDK and its consent platform. It answers with messages whose "id" is `message_id`.
class AdSdk {
 public:
  static constexpr std::string_view message_id = "ad_sdk";

  virtual ~AdSdk() = default;

  virtual void start(const AdKeys& keys) = 0;

  virtual void set_age(int years) = 0;
  virtual int consent() const = 0;

  /// In display pixels.
  virtual Size banner_size() const = 0;
  virtual void load_banner() = 0;
  virtual bool is_banner_loaded() const = 0;
  virtual void set_banner_position(BannerAlign horizontal, BannerAlign vertical) = 0;
  virtual void set_banner_visible(bool visible) = 0;
  virtual bool is_banner_on_display() const = 0;
  virtual void remove_banner() = 0;

  virtual void load_interstitial() = 0;
  virtual void show_interstitial() = 0;

  virtual bool is_rewarded_available() const = 0;
  virtual void show_rewarded() = 0;

  /// Once a step.
  virtual void update() = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void start() = 0;
  /// `parameters` is a JSON text.
  virtual void report(std::string_view name, const std::optional<std::string>& parameters) = 0;
};

/// Answers with a message whose "id" is "remote_config" and whose "fetch" is not 0 when values were fetched.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  /// `defaults` is a name and its value, joined by a semicolon.
  virtual void start(std::string_view defaults) = 0;
  virtual double number(std::string_view name) const = 0;
};

enum class UpdatePrompt { flexible = 0, immediate = 1 };

/// The store's prompts. Updates answer with a message whose "id" is "Update".
class AppStore {
 public:
  virtual ~AppStore() = default;
  virtual void request_update(UpdatePrompt prompt) = 0;
  virtual void request_rating() = 0;
};

/// Android unpacks the packaged files first, and then sends a message whose "id" is "assets_copy".
class AssetCopy {
 public:
  virtual ~AssetCopy() = default;
  virtual void start() = 0;
};

}  // namespace moss
