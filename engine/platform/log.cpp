#include "engine/platform/log.h"

#include <cstdlib>
#include <iostream>

namespace engine {

LogSinks& logSinks() {
  static LogSinks sinks;
  return sinks;
}

void logDebug(std::string_view tag, std::string_view text) {
  if (logSinks().debug) {
    logSinks().debug(tag, text);
  } else if (std::getenv("DEBUG_LOG")) {
    std::cerr << tag << ": " << text << '\n';
  }
}

void warn(std::string_view text) {
  if (logSinks().warning) {
    logSinks().warning(text);
  } else {
    std::cerr << "warning: " << text << '\n';
  }
}

void report(std::initializer_list<std::string_view> fields) {
  if (logSinks().event) logSinks().event(fields);
}

}  // namespace engine
