#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

#include "engine/platform/files.h"
#include "engine/render/canvas.h"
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
  /// Uploads decoded pictures that have not been drawn yet, one by one until `budget` is spent, so that
  /// showing a picture for the first time does not make a frame late. Throws as Canvas::upload() does.
  void uploadAhead(Canvas& canvas, std::chrono::microseconds budget);

 private:
  void decodeWaiting(std::stop_token stop);

  const Files& files;
  std::map<std::string, PictureRef> loaded;
  std::mutex guard;
  std::condition_variable_any arrived;
  std::deque<PictureRef> waiting;
  std::exception_ptr failure;
  // A screen that shows many new pictures at once waits for the slowest of them.
  static constexpr int decoderCount = 2;
  std::vector<std::jthread> decoders;
};

}  // namespace engine
