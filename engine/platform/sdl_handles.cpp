/*
 * Ties SDL's objects and subsystems to the lifetimes of C++ objects.
 */
#include "engine/platform/sdl_handles.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
// Destroying a renderer also frees its textures, so texture handles must go before it.
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

SdlSubsystem::SdlSubsystem(unsigned flag) : flag(flag) {
  // Set before the start, which is when SDL reads it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Signals are the host's business.
  // After a throw the destructor does not run, so a failed start is not followed by a quit.
  if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(SDL_GetError());
}

SdlSubsystem::~SdlSubsystem() { SDL_QuitSubSystem(flag); }

}  // namespace engine
