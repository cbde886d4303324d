/*
 * Reads whole files from the two folders and replaces data files by way of a temporary one. A
 * missing or empty asset throws, while a missing data file reads as empty and a failed write only
 * warns.
 */
#include "engine/platform/files.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/platform/log.h"

namespace engine {
namespace {

std::optional<std::string> readWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

std::string Files::readAsset(const std::string& name) const {
  auto bytes = readWhole(assets / name);
  if (!bytes) throw AssetError(name, "not found in " + assets.string());
  if (bytes->empty()) throw AssetError(name, "the file is empty");
  return std::move(*bytes);
}

std::string Files::readData(const std::string& name) const { return readWhole(data / name).value_or(""); }

void Files::writeData(const std::string& name, std::string_view bytes) const {
  const auto temporary = data / (name + ".new");
  std::error_code error;
  // A failure here needs no test of its own: the file below then cannot be opened.
  std::filesystem::create_directories(data, error);

  std::ofstream file(temporary, std::ios::binary);
  file << bytes;
  // Closing flushes what is buffered, so a full disk may show only now. It must come before the
  // test and the rename, or a cut-off file could replace the good one.
  file.close();
  if (file) std::filesystem::rename(temporary, data / name, error);
  if (file && !error) return;

  std::filesystem::remove(temporary, error);
  warn("cannot write " + (data / name).string());
}

}  // namespace engine
