/*
 * Answers the game's advertising calls by logging them and replying from bannerHeight, which the
 * caller may change after installing.
 */
#include "desktop/sdk_stand_in.h"

#include "engine/platform/log.h"

namespace wrenfield {

void SdkStandIn::call(const engine::JavaMethod& method, std::span<const int> arguments) {
  std::string fields = method.name;
  for (const int argument : arguments) fields += '\t' + std::to_string(argument);
  engine::report({"ad", fields});
  // Matches only a call without arguments, as each argument would have added a tab and a number.
  if (fields == "moreApps" && onMoreApps) onMoreApps();
}

std::string SdkStandIn::ask(const engine::JavaMethod& method) {
  if (std::string_view(method.name) == "bannerHeight") return std::to_string(bannerHeight);
  return bannerHeight > 0 ? "YES" : "NO";
}

SdkStandIn& installSdkStandIn() {
  auto standIn = std::make_unique<SdkStandIn>();
  // Taken before the move, which hands over the pointer but leaves the object where it is.
  SdkStandIn& installed = *standIn;
  engine::installJavaBridge(std::move(standIn));
  return installed;
}

}  // namespace wrenfield
