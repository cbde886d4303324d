/*
 * Runs the task of spraying two windows with one dragged bottle. Picking it rings the windows
 * still to do, each move of the finger tests it against their marks, and the first hit starts that
 * window's course. The `sprayed` flags decide which windows still count, and whether the step ends
 * or the bottle is offered again.
 */
#include "scenes/cleaning/castle_hall/window_spray.h"

namespace wrenfield::castle_hall {
namespace {

constexpr const char* relaxed = "spray_use_1_castleView_Vosk.png";
constexpr const char* squeezed = "spray_use_2_castleView_Vosk.png";
constexpr Vec2 leftCourse[] = {{98, 783}, {231, 734}, {89, 661}, {211, 609}, {100, 575}};
constexpr Vec2 rightCourse[] = {{644, 803}, {719, 720}, {623, 637}, {704, 534}, {631, 469}, {722, 375}};

}  // namespace

WindowSpray::WindowSpray(Hall& hall)
    : level(hall.level),
      bottle(hall, {"spray_thumb_castleView_Vosk.png", relaxed, {617, 152}}, {14.4, 152.9}),
      windows{Window{hall.addZone({127, 754}), hall.addRing(), leftCourse},
              Window{hall.addZone({638, 633}), hall.addRing(), rightCourse}} {}

Step WindowSpray::spraying() {
  const auto come = [this] {
    bottle.comeIn();
    level.after(arrival, [this] { offerBottle(); });
  };
  return {come, [this] { bottle.leave(); }};
}

void WindowSpray::offerBottle() {
  bottle.offer({.picked = [this] { ringWindows(); },
                .dragged = [this](Vec2) { aim(); },
                .released = [this] { hideRings(); }});
}

void WindowSpray::ringWindows() {
  for (Window& window : windows) {
    if (!window.sprayed) window.ring.RingIndicatorCome(window.mark->position());
  }
}

void WindowSpray::hideRings() {
  for (Window& window : windows) window.ring.RingIndicatorHide();
}

void WindowSpray::aim() {
  for (Window& window : windows) {
    // Returning here lets one move start at most one window, even if the bottle overlaps both
    // marks.
    if (!window.sprayed && bottle.overlaps(*window.mark)) return spray(window);
  }
}

void WindowSpray::spray(Window& window) {
  // Set first, so that later moves skip this window and the check below counts it.
  window.sprayed = true;
  window.ring.RingIndicatorHide();
  bottle.inHand->run(forever(animate({relaxed, squeezed}, 0.5)));
  bottle.spray(window.course, [this, place = window.mark->position()] { level.GenralParticleLarge(place); });

  // After one window the other flag is still false, so the bottle is offered again after 5.6 s;
  // after both, the step finishes after 6 s.
  if (std::ranges::all_of(windows, &Window::sprayed)) {
    level.steps.finish(6);
  } else {
    level.after(5.6, [this] { bottle.offerAgain(); });
  }
}

}  // namespace wrenfield::castle_hall
