#pragma once

#include "engine/action/action.h"
#include "engine/platform/java_bridge.h"

namespace wrenfield {

/// Takes the place of the Java advertising SDK. It accepts and reports every call, and shows nothing.
class SdkStandIn : public engine::JavaBridge {
 public:
  /// In pixels. Above 0, the icon ad is reported as loaded too.
  int bannerHeight = 0;
  engine::Callback onMoreApps;

  void call(const engine::JavaMethod& method, std::span<const int> arguments) override;
  std::string ask(const engine::JavaMethod& method) override;
};

/// Installs a stand-in as the engine's Java bridge, which owns it.
SdkStandIn& installSdkStandIn();

}  // namespace wrenfield
