#pragma once

#include <chrono>

#include "engine/scene/sprite.h"
#include "engine/stage.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace wrenfield {

/// Drives a launched stage by the wall clock, and feeds it the mouse, the touch screen and the keyboard.
class FrameLoop {
 public:
  FrameLoop(engine::Stage& stage, engine::Application& application) : stage(stage), application(application) {}

  /// From now on SIGTERM and SIGINT end the loop, also one that has yet to run.
  static void quitOnSignals();
  /// Returns when the window is closed or the program is told to end.
  void run();
  /// Lays a picture over the game for a moment, also while it is paused.
  void showNotice(const std::string& picture);

 private:
  using Clock = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void catchUp(Clock::time_point now);
  /// From shares of the window, counted from its top left.
  engine::Vec2 toDesign(double across, double down) const;
  engine::Vec2 mouseToDesign(int x, int y) const;

  engine::Stage& stage;
  engine::Application& application;
  Clock::time_point nextStep;
  std::unique_ptr<engine::Sprite> notice;
  Clock::time_point noticeEnds;
};

}  // namespace wrenfield
