/*
 * Runs the card level as a chain: decorating, cover, glue, flap and seals, where the callback of
 * one step starts the next, and a last Done button ends it. Touches go to the tabs and options
 * first, then to the seals, and to the base level only if neither takes them.
 */
#include "scenes/crafts/card/card_decoration.h"

#include "scenes/common/praise.h"

namespace wrenfield::card {
namespace {

constexpr Burst finaleBurst{
    .file = bursts::applause.file, .clip = bursts::applause.clip, .seconds = 2, .z = 20, .globalZ = 10};
constexpr const char* preloaded[] = {"button_press.mp3", "ParticleSound1.mp3", "sparkle13.mp3", "touch_obj.mp3",
                                     "Claping.mp3"};

}  // namespace

CardDecoration::CardDecoration() : ToolInLevel(deskStyle) {
  for (const char* clip : preloaded) sound().preload(clip);
  // The seals are added before the envelope, whose closed flap has global z 5, so the chosen one
  // needs a higher value to show on it.
  seals.element().setGlobalZ(7);
  awaitTap(finalDoneButton, [this] { finish(); });
  decorating.begin([this] { bringCover(); });
}

bool CardDecoration::onTouchBegan(const Touch& touch) {
  return decorating.touch(touch.point) || trySeals(touch.point) || Level::onTouchBegan(touch);
}

void CardDecoration::bringCover() {
  envelope.bringCover([this] { bringGlue(); });
}

void CardDecoration::bringGlue() {
  glue.bring([this] {
    envelope.pointAtFlap(4);
    after(1, [this] { envelope.offerFlap([this] { bringSeals(); }); });
  });
}

void CardDecoration::bringSeals() {
  announceArrival();
  seals.open(0);
}

bool CardDecoration::trySeals(Vec2 finger) {
  if (!seals.tryPick(finger)) return false;
  finalDoneButton->setPosition(donePlace);
  return true;
}

void CardDecoration::finish() {
  // Taken away first, so that a second tap cannot close the row again and push its options another
  // 500 down.
  finalDoneButton->setPosition(offStage);
  seals.close();
  after(0.8, [this] { ViewCompleteParticle(finaleBurst); });
}

}  // namespace wrenfield::card
