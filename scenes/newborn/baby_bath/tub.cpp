/*
 * Shows the baby in a tub that fills when the tap's handle is touched. The first tap starts the
 * stream, the sound and both water pictures; the second is asked for only when the filling time is
 * over, and it shuts the stream and moves the level on.
 */
#include "scenes/newborn/baby_bath/tub.h"

namespace wrenfield::baby_bath {
namespace {

constexpr Vec2 atHandle{721, 288};
constexpr double fillingSeconds = 5;

/// It grows from its lower edge, so that it rises in the tub.
Sprite* addWater(Node& level, const char* file, Vec2 centreWhenFull) {
  // The anchor is the middle of the lower edge, so the place has to be lowered by half the height:
  // a picture 100 high with its full centre at 316 is put at 266 and grows up from there.
  auto* water = level.add<Sprite>(file, {}, {.anchor = {0.5, 0}, .scale = 0});
  water->setPosition(centreWhenFull - Vec2{0, water->size().height / 2});
  return water;
}

}  // namespace

// The order of adding is the order of drawing: the baby goes between the two waters, and these
// between the back and front of the tub, so that she seems to sit in the water.
Tub::Tub(ToolBackLevel& level) : level(level) {
  level.add<Sprite>("baby-bath_Bg_vosk.png", screenCentre);
  level.add<Sprite>("bath-tub-back-part_Bath_Vosk.png", {380, 360});
  waterBehind = addWater(level, "water-in-bath-back_Bath_Vosk.png", {377, 384});
  addBaby(level, "bathVosk_view_baby.json", {383, 159});
  waterInFront = addWater(level, "water-in-bath-front_Bath_Vosk.png", {380, 316});
  level.add<Sprite>("bath-tub-front-part_Bath_Vosk.png", {386, 259});
  level.add<Sprite>("1_nal-tap_Bath_Vosk.png", {689, 377});
  handle = level.add<Sprite>("2_nal-tap_Bath_Vosk.png", {685, 321});
  stream = level.add<Emitter>("water_Nal.plist", {613, 417}, {.hidden = true});
}

Step Tub::filling() {
  return {.come = [this] { level.askForTap(handle, atHandle, 1, [this] { openTap(); }); },
          .comesQuietly = true};
}

void Tub::openTap() {
  turnHandle(360);
  running.loop("tap_water_sound.mp3");
  stream->show();
  for (Sprite* water : {waterBehind, waterInFront}) water->run(scaleTo(fillingSeconds, 1));
  // The same time as the scaling above, so the second tap cannot come before the tub is full.
  level.after(fillingSeconds, [this] {
    level.burst(bursts::halfScreen, {384, 349});
    level.praiseAfter(0.1);
    level.askForTap(handle, atHandle, 0, [this] { closeTap(); });
  });
}

void Tub::closeTap() {
  turnHandle(-360);
  running.stop();
  stream->hide();
  level.steps.moveOn(3);
}

// A full turn leaves the handle looking as it did before; the sign only sets the direction.
void Tub::turnHandle(double degrees) {
  sound().play("button_touch.mp3");
  handle->run(sequence(rotateBy(3, degrees), delay(3), [this] { handle->stopActions(); }));
}

}  // namespace wrenfield::baby_bath
