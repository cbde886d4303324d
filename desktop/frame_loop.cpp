/*
 * Ties the stage's fixed steps to a steady clock. Each turn of run() hands waiting events to the
 * stage's input or the application, takes the steps that have come due, draws once and sleeps. A
 * closed window and a signal set the same flag, which is read once per turn, so a turn under way
 * is finished first.
 */
#include "desktop/frame_loop.h"

#include <SDL.h>

#include <csignal>
#include <thread>

namespace wrenfield {
namespace {

using namespace std::chrono_literals;

constexpr int mostStepsPerFrame = 5;
// The mouse enters the input as one more finger, under this id.
constexpr engine::Input::Finger mouse = -1;

// Written by a signal handler, hence the volatile sig_atomic_t.
volatile std::sig_atomic_t quitting = false;

// Rounds to the nearest nanosecond: a sixtieth of a second becomes 16,666,667.
std::chrono::nanoseconds lasting(double seconds) {
  return std::chrono::nanoseconds(std::llround(seconds * 1e9));
}

}  // namespace

void FrameLoop::quitOnSignals() {
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { quitting = true; });
}

void FrameLoop::run() {
  // Otherwise SDL would also make mouse events out of touches, and one tap would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  nextStep = Clock::now();
  while (!quitting) {
    SDL_Event event;
    // Without running frames the loop rests here until an event comes. The limit of 200 ms lets it
    // still notice a signal.
    if (!stage.areFramesRunning() && SDL_WaitEventTimeout(&event, 200)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);

    const auto now = Clock::now();
    catchUp(now);
    stage.setOverlay(now < noticeEnds ? notice.get() : nullptr);
    stage.draw();
    // With an interval of 1/60 s this wakes at the next step. With 1/30 s it wakes one step later,
    // and catchUp() then takes two.
    std::this_thread::sleep_until(nextStep + lasting(stage.frameInterval() - engine::secondsPerFrame));
  }
  // This loop owns the notice, so the stage must not keep a pointer to it after the loop is gone.
  stage.setOverlay(nullptr);
}

void FrameLoop::catchUp(Clock::time_point now) {
  const auto step = lasting(engine::secondsPerFrame);
  // After a long pause the lost time is dropped: starting four steps before now leaves at most
  // five to take, the one due now included.
  nextStep = std::max<Clock::time_point>(nextStep, now - (mostStepsPerFrame - 1) * step);
  for (; nextStep <= now; nextStep += step) stage.step();
}

void FrameLoop::showNotice(const std::string& picture) {
  notice = std::make_unique<engine::Sprite>(picture);
  notice->setPosition(toDesign(0.5, 0.3));
  noticeEnds = Clock::now() + 2500ms;
}

// Flips the vertical axis: in a window of 600x800, (0.5, 0.3) becomes (300, 560).
engine::Vec2 FrameLoop::toDesign(double across, double down) const {
  return {across * stage.windowSize().width, (1 - down) * stage.windowSize().height};
}

engine::Vec2 FrameLoop::mouseToDesign(int x, int y) const {
  const engine::Size frame = stage.view()->frameSize();
  return toDesign(x / frame.width, y / frame.height);
}

void FrameLoop::handle(const SDL_Event& event) {
  engine::Input& input = stage.input;
  const SDL_MouseButtonEvent& button = event.button;
  const SDL_TouchFingerEvent& finger = event.tfinger;
  switch (event.type) {
    case SDL_QUIT: quitting = true; break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
      if (button.button == SDL_BUTTON_LEFT) input.press(mouseToDesign(button.x, button.y), mouse);
      break;
    case SDL_MOUSEMOTION: input.move(mouseToDesign(event.motion.x, event.motion.y), mouse); break;
    case SDL_MOUSEBUTTONUP:
      if (button.button == SDL_BUTTON_LEFT) input.release(mouse);
      break;
    case SDL_FINGERDOWN: input.press(toDesign(finger.x, finger.y), finger.fingerId); break;
    case SDL_FINGERMOTION: input.move(toDesign(finger.x, finger.y), finger.fingerId); break;
    case SDL_FINGERUP: input.release(finger.fingerId); break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        input.releaseKey(engine::Key::Back);
      }
      break;
    default: break;
  }
}

void FrameLoop::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    // The release may go to another window, so it is not waited for.
    case SDL_WINDOWEVENT_FOCUS_LOST: stage.input.cancel(); break;
    case SDL_WINDOWEVENT_MINIMIZED: application.onEnterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: application.onEnterForeground(); break;
    default: break;
  }
}

}  // namespace wrenfield
