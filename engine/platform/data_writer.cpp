#include "engine/platform/data_writer.h"

#include "engine/platform/log.h"

namespace engine {

void DataWriter::write(std::string name, std::function<std::string()> make) {
  auto job = [this, before = std::move(last), name = std::move(name), make = std::move(make)] {
    if (before.valid()) before.wait();
    try {
      files.writeData(name, make());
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
