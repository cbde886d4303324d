/*
 * Loads the stored integers once and keeps them in memory; changes reach the file only through
 * flush().
 */
#include "engine/platform/settings.h"

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr auto fileName = "settings.json";

}  // namespace

Settings::Settings(const Files& files) : files(files) {
  // With exceptions turned off, missing or corrupt text gives a discarded value, which is no
  // object.
  const auto stored = nlohmann::json::parse(files.readData(fileName), nullptr, false);
  if (!stored.is_object()) return;
  for (const auto& [key, value] : stored.items()) {
    // Other kinds of value are skipped, and so are gone from the file after the next flush().
    if (value.is_number_integer()) values[key] = value.get<int>();
  }
}

void Settings::setInteger(const std::string& key, int value) {
  values[key] = value;
  report({"store", key, std::to_string(value)});
}

void Settings::flush() const { files.writeData(fileName, nlohmann::json(values).dump(2) + "\n"); }

}  // namespace engine
