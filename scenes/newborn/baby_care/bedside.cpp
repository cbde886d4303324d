/*
 * Sets up the baby, tray and bar that the care steps share, and switches her sound and mood for
 * them. Pop-ups are made closed, grow when opened and shrink when closed.
 */
#include "scenes/newborn/baby_care/bedside.h"

namespace wrenfield::baby_care {
namespace {

constexpr Vec2 trayPlace{167, 82};
constexpr double waitingX = -350;
constexpr Vec2 barWaiting{-35, 512};

Skeleton* addBabyInBed(Node& level) {
  level.add<Sprite>("bg_babyCareM.png", screenCentre);
  auto* baby = level.add<Skeleton>("care_view_baby.json", {383, 25});
  baby->setTimeScale(0.4);
  return baby;
}

}  // namespace

Bedside::Bedside(ToolBackLevel& level)
    : level(level),
      baby(addBabyInBed(level)),
      bar(level, barWaiting),
      tray(level, trayPlace, waitingX),
      mouth(addTarget(level, {383, 372}, 0.4)) {}

void Bedside::cry() {
  crying.loop("crying_baby.mp3");
  switchMood(*baby, "cry");
}

void Bedside::smileFor(double seconds) {
  switchMood(*baby, "happy");
  // A mood set before this timer fires gives way to normal when it does.
  level.after(seconds, [this] { switchMood(*baby, "normal"); });
}

void Bedside::laugh() {
  sound().play("babyhappysound2.mp3");
  smileFor(3);
}

void Bedside::takeBarAway() { bar.slideOut(barWaiting); }

Layer* Bedside::addPopUp(const std::string& picture, int z) {
  // Scale 0 keeps it closed; the pictures are its children and grow with it.
  auto* popUp = level.add(std::make_unique<Layer>(), {}, {.z = z, .scale = 0});
  popUp->add<Sprite>("black_bg_babycarevosk.png", screenCentre);
  popUp->add<Sprite>(picture, screenCentre);
  return popUp;
}

void openPopUp(Layer& popUp) {
  sound().play("open_the_popup 2.mp3");
  popUp.run(scaleTo(0.5, 1));
}

// One second of waiting and half a second of shrinking uncover the bed about 1.5 seconds after the
// call.
void closePopUp(Layer& popUp) { popUp.after(1, sequence(playClip("open_the_popup 2.mp3"), scaleTo(0.5, 0))); }

}  // namespace wrenfield::baby_care
