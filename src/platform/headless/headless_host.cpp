/*
 * Puts together the parts of a game run without a display and hands them over as one `Platform`.
 * Members are constructed in the order of their declaration in the header, not of the list below:
 * `options_` comes first because others read it, and `platform_` last because it is built from
 * them.
 */
#include "platform/headless/headless_host.hpp"

#include <utility>

#include "platform/headless/virtual_web.hpp"
#include "platform/network/curl_web.hpp"

namespace moss {

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : options_(std::move(options)),
      package_(options_.data),
      storage_(options_.storage, debug_log_),
      context_(options_.size),
      device_(options_.size, options_.language, !options_.offline),
      clock_(options_.date),
      web_(make_web()),
      ads_(options_.os, options_.settings.stand_ins.ads, device_, storage_, messages_),
      remote_config_(options_.settings.stand_ins, messages_),
      app_store_(options_.settings.stand_ins.update, messages_),
      asset_copy_(messages_),
      platform_{options_.os,   options_.settings, options_.seed, options_.project, device_,    input_,
                clock_,        package_,          storage_,      messages_,        debug_log_, crash_log_,
                *web_,         ads_.sdk(),        analytics_,    remote_config_,   app_store_, asset_copy_,
                ads_.display()} {
  if (options_.package_in_parts) {
    package_.expect_parts(PackageParts::parse(package_.read(package_parts_file).value_or("")));
  }
}

void HeadlessHost::resize(Size window) {
  context_.resize(window);
  device_.size = window;
  // The new window starts without the old picture, so the device reports the loss once, when it is
  // next asked.
  device_.has_lost_picture = true;
}

// Runs while the host is still being constructed, so it may use only members declared before
// `web_`.
std::unique_ptr<Web> HeadlessHost::make_web() {
  if (options_.real_web) return std::make_unique<CurlWeb>(messages_, storage_);
  return std::make_unique<VirtualWeb>(messages_, clock_, device_);
}

}  // namespace moss
