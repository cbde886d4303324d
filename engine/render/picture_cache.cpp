/*
 * Loads each picture file once and shares it for as long as the cache keeps it. With decoder
 * threads, load() queues a picture that knows only its size, and a thread prepares it later;
 * without them it decodes on the spot. `guard` covers the queue and the failure but not `loaded`,
 * so load(), dropUnused() and uploadAhead() must share one thread.
 */
#include "engine/render/picture_cache.h"

#include <SDL_image.h>

namespace engine {
namespace {

SdlHandle<SDL_Surface> decode(const std::string& file, const std::string& bytes) {
  SdlHandle<SDL_Surface> surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE));
  if (!surface) throw AssetError(file, std::string("not a readable picture (") + IMG_GetError() + ")");
  return surface;
}

/// None unless the bytes begin like a PNG.
std::optional<Size> sizeInHeader(const std::string& bytes) {
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG")) return std::nullopt;
  const auto numberAt = [&](int offset) {
    double number = 0;
    for (const unsigned char byte : bytes.substr(offset, 4)) number = number * 256 + byte;
    return number;
  };
  // A PNG stores its width at byte 16 and its height at byte 20, highest byte first: 0, 0, 1, 44
  // is 300.
  return Size{numberAt(16), numberAt(20)};
}

}  // namespace

PictureCache::PictureCache(const Files& files, Decoding decoding) : files(files) {
  if (decoding == Decoding::AtOnce) return;
  IMG_Init(IMG_INIT_PNG);  // Left to the first decoding, two threads might race to do it.
  for (int thread = 0; thread < decoderCount; ++thread) {
    decoders.emplace_back([this](std::stop_token stop) {
      decodeWaiting(stop);
      // SDL keeps its error text for each thread, and frees it by itself only in threads that it started.
      SDL_TLSCleanup();
    });
  }
}

PictureRef PictureCache::load(const std::string& file) {
  if (const auto found = loaded.find(file); found != loaded.end()) return found->second;

  const std::string bytes = files.readAsset(file);
  const auto size = decoders.empty() ? std::nullopt : sizeInHeader(bytes);
  // Also the way for files that are not PNG, whose size is unknown until they are decoded.
  if (!size) return loaded[file] = std::make_shared<Picture>(file, decode(file, bytes));

  const auto picture = std::make_shared<Picture>(file, *size, [file, bytes] { return decode(file, bytes); });
  const std::lock_guard lock(guard);
  waiting.push_back(picture);
  arrived.notify_one();
  return loaded[file] = picture;
}

void PictureCache::decodeWaiting(std::stop_token stop) {
  std::unique_lock lock(guard);
  // The wait also succeeds when a stop is requested while pictures are queued, hence the second
  // check: they are left undecoded.
  while (arrived.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
    const PictureRef picture = std::move(waiting.front());
    waiting.pop_front();
    // Decoding runs unlocked, so that load() can queue more and the other thread can work.
    lock.unlock();
    try {
      picture->prepare();
    } catch (const std::exception&) {
      lock.lock();
      // Only the first failure is kept, and this thread ends with it.
      if (!failure) failure = std::current_exception();
      return;
    }
    lock.lock();
  }
}

void PictureCache::throwFailure() {
  const std::lock_guard lock(guard);
  if (failure) std::rethrow_exception(failure);
}

void PictureCache::uploadAhead(Canvas& canvas, std::chrono::microseconds budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  for (const auto& [file, picture] : loaded) {
    if (!picture->awaitsUpload()) continue;
    canvas.upload(*picture);
    // Checked after the upload, so even a budget of zero gets one waiting picture done.
    if (std::chrono::steady_clock::now() >= end) return;
  }
}

void PictureCache::dropUnused() {
  // A count of 1 means that only the cache holds it; a queued picture is also held by the queue.
  std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
