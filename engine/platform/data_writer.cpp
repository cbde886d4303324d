#include "engine/platform/data_writer.h"

#include "engine/platform/log.h"

namespace engine {

void DataWriter::write(std::string name, std::function<std::string()> make) {
  last = std::async(std::launch::async,
                    [this, before = std::move(last), name = std::move(name), make = std::move(make)]() mutable {
                      if (before.valid()) before.wait();
                      try {
                        files.writeData(name, make());
                      } catch (const std::exception& error) {
                        warn("cannot write " + name + ": " + error.what());
                      }
                    });
}

void DataWriter::finish() {
  if (last.valid()) last.wait();
}

}  // namespace engine
