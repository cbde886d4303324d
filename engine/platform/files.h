#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// An asset that is missing or corrupt. The message names the file and what is wrong with it.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& file, const std::string& problem) : std::runtime_error(file + ": " + problem) {}
};

/// The game's two folders: the assets that it reads and the data that it writes.
struct Files {
  std::filesystem::path assets;
  std::filesystem::path data;

  /// The whole of an asset. Throws AssetError.
  std::string readAsset(const std::string& name) const;
  /// The whole of a data file; empty if there is none.
  std::string readData(const std::string& name) const;
  /// Replaces a data file in one step, so that a kill never leaves half of it. Warns if it cannot.
  void writeData(const std::string& name, std::string_view bytes) const;
};

}  // namespace engine
