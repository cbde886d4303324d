#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class Object>
using SdlHandle = std::unique_ptr<Object, SdlDeleter>;

/// Keeps one of SDL's subsystems running. Throws std::runtime_error if it cannot be started.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(unsigned flag);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

 private:
  unsigned flag;
};

}  // namespace engine
