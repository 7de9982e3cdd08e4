#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/message.hpp"
#include "platform/outside_services.hpp"
#include "platform/settings.hpp"

namespace moss {

/// Answers in the next step, as the settings say.
class RemoteConfigStandIn final : public RemoteConfig {
 public:
  RemoteConfigStandIn(const Settings::StandIns& settings, MessageQueue& messages)
      : settings_(settings), messages_(messages) {}

  void start(std::string_view defaults) override;
  double number(std::string_view name) const override;

 private:
  const Settings::StandIns& settings_;
  MessageQueue& messages_;
  std::map<std::string, double, std::less<>> values_;
};

/// Shows no prompt, and answers an update request in the next step as the settings say.
class AppStoreStandIn : public AppStore {
 public:
  AppStoreStandIn(UpdateAnswer answer, MessageQueue& messages) : answer_(answer), messages_(messages) {}

  void request_update(UpdatePrompt prompt) override;
  void request_rating() override {}

 private:
  UpdateAnswer answer_;
  MessageQueue& messages_;
};

/// The packaged files are read where they lie, so the copy is done at once.
class AssetCopyStandIn final : public AssetCopy {
 public:
  explicit AssetCopyStandIn(MessageQueue& messages) : messages_(messages) {}

  void start() override { messages_.post({{{"id", "assets_copy"}}}); }

 private:
  MessageQueue& messages_;
};

}  // namespace moss
