#pragma once

#include <map>
#include <string>

#include "engine/platform/files.h"

namespace engine {

/// Integers that outlast the program, in "settings.json". A corrupt file counts as empty.
class Settings {
 public:
  explicit Settings(const Files& files);

  void setInteger(const std::string& key, int value);
  /// Writes the file; warns if it cannot.
  void flush() const;

 private:
  const Files& files;
  std::map<std::string, int> values;
};

}  // namespace engine
