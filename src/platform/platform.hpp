#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/ad_display.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/input.hpp"
#include "platform/log.hpp"
#include "platform/message.hpp"
#include "platform/outside_services.hpp"
#include "platform/package.hpp"
#include "platform/settings.hpp"
#include "platform/storage.hpp"
#include "platform/web.hpp"

namespace moss {

/// Everything outside the game, as the game sees it. Whoever hosts the game owns the parts.
struct Platform {
  Os os;
  const Settings& settings;
  std::uint64_t random_seed;
  /// The developers' checkout. Without it nothing is written to sources.
  std::optional<std::filesystem::path> project_directory;

  Device& device;
  Input& input;
  Clock& clock;
  const Package& package;
  Storage& storage;
  MessageQueue& messages;
  Log& debug_log;
  Log& crash_log;

  Web& web;
  AdSdk& ads;
  Analytics& analytics;
  RemoteConfig& remote_config;
  AppStore& app_store;
  AssetCopy& asset_copy;
  /// Null when the ad SDK draws its own ads, or there is none.
  AdDisplay* ad_display = nullptr;

  /// iOS has a store of its own; every other system uses Android's.
  const Settings::Store& store() const { return os == Os::ios ? settings.ios : settings.android; }

  /// Starts a step: lets the services answer and shows the latest input.
  void begin_step() const {
    web.update();
    ads.update();
    input.begin_step();
  }
};

}  // namespace moss
