/*
 * Consumes the program's words from the front and turns them into checked values, with UsageError
 * for those it refuses.
 */
#include "desktop/command_line.h"

#include <cstdio>

namespace wrenfield {

// The caller makes sure that a word is left, since an empty span has no front.
std::string CommandLine::take() {
  const std::string word = words.front();
  words = words.subspan(1);
  return word;
}

std::string CommandLine::takeValueOf(const std::string& option) {
  if (empty()) throw UsageError(option + " needs a value");
  return take();
}

engine::Size parseSize(const std::string& word) {
  int width = 0;
  int height = 0;
  char more = 0;
  const auto fits = [](int pixels) { return pixels >= 16 && pixels <= 8192; };
  // A third conversion means leftovers: "600x800" fills two fields and passes, "600x800p" fills
  // three and is refused.
  if (std::sscanf(word.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 || !fits(width) || !fits(height)) {
    throw UsageError("\"" + word + "\" is not a size: give WxH, each from 16 to 8192, such as 600x800");
  }
  return {static_cast<double>(width), static_cast<double>(height)};
}

std::filesystem::path bundledAssets() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace wrenfield
