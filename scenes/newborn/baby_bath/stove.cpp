/*
 * Runs the cooking close-up, from lighting the stove to a filled bottle. The lighting step opens
 * the pop-up, and it stays open while the bowl is placed and other classes put their things in
 * through addToBowl(); turning the stove off closes it. The steps must therefore run in that
 * order. The bowl's front belongs to the level and not to the pop-up, so it is moved and hidden
 * separately.
 */
#include "scenes/newborn/baby_bath/stove.h"

namespace wrenfield::baby_bath {
namespace {

constexpr Vec2 atKnob{233, 256};
constexpr Vec2 bowlOnTable{551, 477};
constexpr Vec2 bowlOnStove{292, 493};
constexpr const char* bowlBack = "bowl-back_Massage_View_Vosk.png";

}  // namespace

Stove::Stove(ToolBackLevel& level, HerbalOil& oil)
    : level(level),
      oil(oil),
      popUp(level.add(std::make_unique<Layer>(), {}, {.scale = 0})),
      bowl(level, level.add<Sprite>("bowl-front_Massage_View_Vosk.png", parked(bowlOnTable))),
      white(level.add<Sprite>("White_Screen_vosk.png", screenCentre, {.z = 20, .opacity = 0})) {
  popUp->add<Sprite>("black_bg_babyEatingVosk.png", screenCentre);
  popUp->add<Sprite>("zoom_bg_babyEatingVosk.png", screenCentre);
  popUp->add<Sprite>("stove_babyEatingVosk.png", {209, 349});
  flame = popUp->add<Sprite>("flame-_fire_babyEatingVosk.png", {203, 411}, {.hidden = true});
  knobOff = popUp->add<Sprite>("btn_off_babyEatingVosk.png", {201, 286});
  knobOn = popUp->add<Sprite>("btn_on_babyEatingVosk.png", {201, 287}, {.hidden = true});
  burner = addTarget(*popUp, {155, 417}, 0.5);
  // Added here, before anything can come through addToBowl(), so that the contents lie over it.
  standingBack = popUp->add<Sprite>(bowlBack, bowlOnStove, {.hidden = true});
  carriedBack = bowl.button->add<Sprite>(bowlBack, bowl.button->size().centre(), {.z = -1});
}

// Takes two taps: the one on the bottle opens the close-up, the one on the knob lights the flame
// and moves on.
Step Stove::lighting() {
  return {.come = [this] { oil.bringEmpty([this] { open(); }); }};
}

void Stove::open() {
  sound().play("button_touch.mp3");
  level.after(0.2, playClip("open_the_popup 2.mp3"));
  popUp->run(scaleTo(0.5, 1));
  // The close-up needs 0.5 s to grow, so the knob is offered only once it is at full size.
  level.after(1, [this] { level.askForTap(knobOff, atKnob, 0, [this] { light(); }); });
}

// Exactly one of the two knob pictures shows at a time. Lighting waits for a tap on the off
// picture and turning off for one on the on picture, so both must change together with the flame.
void Stove::turnKnob(bool on) {
  sound().play("button_touch.mp3");
  for (Sprite* lit : {flame, knobOn}) lit->setVisible(on);
  knobOff->setVisible(!on);
  on ? gas.loop("gas_burning.mp3") : gas.stop();
}

void Stove::light() {
  turnKnob(true);
  level.after(0.1, [this] { level.GenralParticleLarge({209, 409}); });
  level.praiseAfter(0.2);
  level.steps.moveOn(1);
}

// There is no way back, because the bowl has to stay on the stove for the steps that follow;
// close() hides it.
Step Stove::placingBowl() {
  return {.come = [this] { bringBowl(); }};
}

void Stove::bringBowl() {
  bowl.slideTo(bowlOnTable);
  level.offerDrop(bowl, {{695, 424}, {244, 373}}, 1, burner, [this] { setBowlDown(); });
}

void Stove::setBowlDown() {
  sound().play("button_touch_Wood.mp3");
  bowl.button->setPosition(bowlOnStove);
  carriedBack->hide();
  standingBack->show();
  level.GenralParticleLarge({203, 527});
  level.praiseAfter(0.1);
  level.steps.moveOn(1);
}

Step Stove::turningOff() {
  return {.come = [this] { askToTurnOff(); }, .back = [this] { close(); }, .pause = 1.2, .comesQuietly = true};
}

void Stove::askToTurnOff() {
  // Copied into the delayed call below, since this local is gone by the time that runs.
  const auto turnOff = [this] {
    level.arrow.ArrowHide();
    turnKnob(false);
    level.steps.finish(1);
  };
  level.arrow.ArrowCome(atKnob, 0);
  level.after(0.2, [this, turnOff] { level.awaitTap(knobOn, turnOff); });
}

void Stove::close() {
  white->run(flash());
  // The switch is made 0.6 s into the flash, on a screen with z 20 over the rest. The bowl needs
  // its own hide, as shrinking the pop-up does not touch it.
  level.after(0.6, [this] {
    popUp->setScale(0);
    bowl.button->hide();
    oil.fill();
  });
}

}  // namespace wrenfield::baby_bath
