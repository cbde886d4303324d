#pragma once

#include <functional>
#include <future>
#include <string>

#include "engine/platform/files.h"

namespace engine {

/// Makes and writes data files on a thread of their own, one after another in the order asked, so that
/// encoding a large file costs the frames nothing. What is asked for is written before the writer goes.
class DataWriter {
 public:
  explicit DataWriter(const Files& files) : files(files) {}
  DataWriter(const DataWriter&) = delete;
  DataWriter& operator=(const DataWriter&) = delete;
  ~DataWriter() { finish(); }

  /// Writes what `make` returns as the data file `name`. Warns if it throws or the file cannot be written.
  void write(std::string name, std::function<std::string()> make);
  /// Waits until everything asked for is written.
  void finish();

 private:
  const Files& files;
  std::future<void> last;
};

}  // namespace engine
