#pragma once

#include <charconv>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/geometry.h"

namespace wrenfield {

/// A command line, or a line of a script, that cannot be understood.
class UsageError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The words after the program's name, taken one by one.
class CommandLine {
 public:
  CommandLine(int count, char** words) : words(words + 1, count - 1) {}

  bool empty() const { return words.empty(); }
  std::string take();
  /// Throws UsageError if the option is the last word.
  std::string takeValueOf(const std::string& option);

 private:
  std::span<char*> words;
};

/// Throws UsageError unless the whole word is a finite number of that type.
template <class Number>
Number parseNumber(const std::string& word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || *end != '\0' || !std::isfinite(value)) {
    throw UsageError("\"" + word + "\" is not a usable number");
  }
  return value;
}

/// Reads "WxH". Throws UsageError.
engine::Size parseSize(const std::string& word);

/// The folder "assets" beside the running program.
std::filesystem::path bundledAssets();

}  // namespace wrenfield
