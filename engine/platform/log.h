#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A line for the system log at debug priority; on a desktop it shows only while DEBUG_LOG is set.
void logDebug(std::string_view tag, std::string_view text);

/// Something went wrong and play goes on.
void warn(std::string_view text);

/// Tells whoever watches the game of something that cannot be seen on screen, such as {"play", file}.
void report(std::initializer_list<std::string_view> fields);

/// Where the three go. Debug lines and warnings go to standard error unless they are taken here.
struct LogSinks {
  std::function<void(std::string_view tag, std::string_view text)> debug;
  std::function<void(std::string_view text)> warning;
  std::function<void(std::initializer_list<std::string_view> fields)> event;
};

LogSinks& logSinks();

}  // namespace engine
