/*
 * Puts three ointments on the baby, each as a tool that is dropped on her, a short timed animation
 * and a layer that fades in. That public layer is what a massage later wears away. A step's come
 * offers the tool and its back returns it to the tray; the drop itself starts the animation and
 * ends the step. The herbal oil is split over two steps, since its bottle is brought in empty long
 * before it is poured.
 */
#include "scenes/newborn/baby_bath/ointments.h"

namespace wrenfield::baby_bath {
namespace {

constexpr Vec2 crown{410, 622};
constexpr HintPath trayToCrown{{651, 107}, {445, 593}};
constexpr Vec2 herbalBottlePlace{616, 179};

// The drop appears after 0.5 s and lands at 1 s, so the layers that follow it start to fade in no
// earlier than that.
void letFall(Sprite& drop, Vec2 landing) {
  drop.after(0.5, sequence(show(), playClip("Drop.mp3"), moveTo(0.5, landing), hide()));
}

}  // namespace

// Both pourings fit into these 2.5 s: the head oil's layer starts at 1.5 s and takes 1 s, the
// herbal oil's is done at 2 s. A longer animation needs longer waits here too.
void finishPouring(ToolBackLevel& level, Vec2 place) {
  level.after(2.5, [&level, place] { level.GenralParticleLarge(place); });
  level.praiseAfter(2.6);
  level.steps.finish(3);
}

// Members are initialised in the order of their declaration, so the layer is added before the
// tube, and the tube exists by the time the splash is hung on its picture.
Cream::Cream(ToolBackLevel& level, Tray& tray)
    : layer(level.add<Sprite>("creamMassageVosk.png", belly, {.opacity = 0})),
      level(level),
      tray(tray),
      tube{level, level.add<Sprite>("cream-btn_massage_View_Vosk.png", {1200, 80}),
           level.add<Sprite>("cream-use_Massage_View_Vosk.png", offStage)},
      splash(tube.inHand->add<Sprite>("cream-splash_Massage_View_Vosk.png", {-6.5, 23.6}, {.hidden = true})) {}

Step Cream::squeezing() {
  return {.come = [this] { bring(); }, .back = [this] { tray.takeAway(tube); }};
}

void Cream::bring() {
  tray.bring(tube, {614, 86});
  level.offerDrop(tube, trayToBelly, 1, layer, [this] { squeeze(); });
}

void Cream::squeeze() {
  sound().play("button_touch_Wood.mp3");
  sound().play("cream_squeez.mp3");
  tube.inHand->setPosition({497, 313});
  // The squeeze takes 0.5 + 0.5 = 1 s, the same second for which the splash shows and after which
  // the tube flies back.
  tube.inHand->run(sequence(scaleTo(0.5, 0.9), scaleTo(0.5, 1)));
  tube.flyBack(1);
  splash->run(sequence(show(), delay(1), hide()));
  // The burst is chained to the fade, so it comes at 1 s, when the cream is fully visible.
  layer->after(0.5, sequence(fadeIn(0.5), [this] { level.GenralParticleSmall(belly); }));
  level.praiseAfter(1);
  level.steps.finish(2);
}

HeadOil::HeadOil(ToolBackLevel& level, Tray& tray)
    : layer(level.add<Sprite>("head-oil_Massage_View_Vosk.png", crown, {.opacity = 0})),
      level(level),
      tray(tray),
      bottle(level, level.add<Sprite>("head-oil-btn_Massage_View_Vosk.png", {1200, 164})),
      drop(level.add<Sprite>("head-oil-drop_Massage_View_Vosk.png", {406, 726}, {.hidden = true})),
      pourer(level.add<Sprite>("head-oil-use_Massage_View_Vosk.png", {497, 743}, {.hidden = true})) {}

Step HeadOil::pouring() {
  return {.come = [this] { bring(); }, .back = [this] { tray.takeAway(bottle); }};
}

void HeadOil::bring() {
  tray.bring(bottle, {616, 164});
  level.offerDrop(bottle, trayToCrown, 1, layer, [this] { pour(); });
}

void HeadOil::pour() {
  bottle.button->setPosition({490, 749});
  // The bottle tips for 0.5 s and then gives way to the pourer, which shows from 0.5 s to 1.5 s.
  // The bottle returns at 1.5 s and is upright at 2 s, just when it flies back; these times have
  // to be changed together.
  bottle.button->run(sequence(rotateTo(0.5, -80), hide(), delay(1), show(), rotateTo(0.5, 0)));
  bottle.flyBack(2);
  pourer->after(0.5, sequence(show(), delay(1), hide()));
  letFall(*drop, {404, 622});
  layer->after(1.5, fadeIn(1));
  finishPouring(level, crown);
}

HerbalOil::HerbalOil(ToolBackLevel& level, Tray& tray)
    : layer(level.add<Sprite>("oil-on-body_Massage_View_Vosk.png", belly, {.opacity = 0})),
      level(level),
      tray(tray),
      drop(level.add<Sprite>("oil-drop_Massage_View_Vosk.png", {400, 346}, {.hidden = true})),
      bottle{level, level.add<Sprite>("oil-bottle_Massage_View_Vosk.png", parked(herbalBottlePlace)),
             level.add<Sprite>("oil-bottle-use_Massage_View_Vosk.png", offStage, {.rotation = 90})} {
  const Vec2 middle = bottle.button->size().centre();
  // A child of the bottle, so it travels along, and at z -1 it lies behind the bottle's own
  // picture. It stays hidden until fill().
  oil = bottle.button->add<Sprite>("oil_Massage_View_Vosk.png", middle + Vec2{-1, -40},
                                   {.z = -1, .hidden = true});
  bottle.button->add<Sprite>("oil-bottle-top_Massage_View_Vosk.png", middle + Vec2{-1, 112});
}

// Called from the stove's lighting step, which has no way back of its own, so the bottle stays out
// until pouring() takes it away.
void HerbalOil::bringEmpty(Callback tapped) {
  tray.bring(bottle, herbalBottlePlace);
  level.askForTap(bottle.button, {651, 140}, 1, std::move(tapped));
}

// Nothing is brought here: bringEmpty() must have run before, or there is no bottle within reach
// to drop.
Step HerbalOil::pouring() {
  return {.come = [this] { level.offerDrop(bottle, trayToBelly, 1, layer, [this] { pour(); }); },
          .back = [this] { tray.takeAway(bottle); },
          .pause = 1.2};
}

void HerbalOil::pour() {
  bottle.inHand->setPosition({485, 375});
  // The held bottle was made with a rotation of 90, so turning to 0 and back to 90 leaves it as it
  // began after 2 s.
  bottle.inHand->run(sequence(rotateTo(0.5, 0), delay(1), rotateTo(0.5, 90)));
  bottle.flyBack(2);
  letFall(*drop, {400, 291});
  layer->after(1, fadeIn(1));
  finishPouring(level, belly);
}

}  // namespace wrenfield::baby_bath
