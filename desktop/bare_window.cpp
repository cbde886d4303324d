// The floor that the benchmark compares the game with: a window that shows one full-screen picture at 60 Hz,
// with sound open. Usage: bare_window PICTURE FRAMES. It prints a line after its first frame.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int count, char** words) {
  if (count != 3 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
  Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, 768, 1024, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_Texture* picture = IMG_LoadTexture(renderer, words[1]);
  if (!picture) return 1;

  auto due = std::chrono::steady_clock::now();
  for (int frame = 0; frame < std::atoi(words[2]); ++frame) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (frame == 0) {
      std::puts("drawn");
      std::fflush(stdout);
    }
    std::this_thread::sleep_until(due += std::chrono::nanoseconds(16'666'667));
  }
  SDL_Quit();
}
