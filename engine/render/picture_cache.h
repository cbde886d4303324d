#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

#include "engine/platform/files.h"
#include "engine/render/picture.h"

namespace engine {

/// The pictures in use, by file name. They are decoded by their content, whatever their extension.
class PictureCache {
 public:
  /// In the background, a screen shows without waiting for the pictures that it needs only later.
  enum class Decoding { AtOnce, InBackground };

  PictureCache(const Files& files, Decoding decoding);

  /// Throws AssetError, or leaves that to throwFailure() if the fault is found in the background.
  PictureRef load(const std::string& file);
  void throwFailure();
  void dropUnused();

 private:
  void decodeWaiting(std::stop_token stop);

  const Files& files;
  std::map<std::string, PictureRef> loaded;
  std::mutex guard;
  std::condition_variable_any arrived;
  std::deque<PictureRef> waiting;
  std::exception_ptr failure;
  std::jthread decoder;
};

}  // namespace engine
