#include "engine/platform/data_writer.h"

#include <utility>

#include "engine/platform/log.h"

namespace engine {

void DataWriter::write(std::string name, std::function<std::string()> make) {
  auto job = [this, before = std::move(last), name = std::move(name), make = std::move(make)]() mutable {
    // The job is kept until the next one is asked for. Were these kept with it, each file would hold on to
    // all those before it, and to what they were made of.
    const std::future<void> earlier = std::move(before);
    const auto making = std::exchange(make, nullptr);
    if (earlier.valid()) earlier.wait();
    try {
      files.writeData(name, making());
    } catch (const std::exception& error) {
      warn("cannot write " + name + ": " + error.what());
    }
  };
  last = std::async(std::launch::async, std::move(job));
}

void DataWriter::finish() {
  if (last.valid()) last.wait();
}

}  // namespace engine
