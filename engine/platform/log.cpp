/*
 * Passes debug lines, warnings and events to their sinks under one lock, so that threads take
 * turns. logSinks() itself takes no lock, so sinks should be set before other threads log.
 */
#include "engine/platform/log.h"

#include <cstdlib>
#include <iostream>
#include <mutex>

namespace engine {

LogSinks& logSinks() {
  static LogSinks sinks;
  return sinks;
}

namespace {

// Files are written on threads of their own, and may warn from there.
std::recursive_mutex& logging() {
  // Recursive, so that a sink may itself log or warn on the same thread without a deadlock.
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace

void logDebug(std::string_view tag, std::string_view text) {
  const std::lock_guard lock(logging());
  if (logSinks().debug) {
    logSinks().debug(tag, text);
  } else if (std::getenv("DEBUG_LOG")) {
    std::cerr << tag << ": " << text << '\n';
  }
}

void warn(std::string_view text) {
  const std::lock_guard lock(logging());
  if (logSinks().warning) {
    logSinks().warning(text);
  } else {
    std::cerr << "warning: " << text << '\n';
  }
}

void report(std::initializer_list<std::string_view> fields) {
  const std::lock_guard lock(logging());
  // Without a sink an event is dropped.
  if (logSinks().event) logSinks().event(fields);
}

}  // namespace engine
