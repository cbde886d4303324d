/*
 * Turns the dragging of a grip into opposite movements of two hands that wear an ointment layer
 * away. One slider serves several steps: massaging() only packs up a zone and a layer, and come()
 * puts them to use when the step arrives. The state then goes from Away to Waiting, to Rubbing
 * while a finger holds the grip, and back to Waiting on release. A full bar sets it to Away, so
 * touches are refused until the next come().
 */
#include "scenes/newborn/baby_bath/massage_slider.h"

namespace wrenfield::baby_bath {
namespace {

constexpr Vec2 trackPlace{67, 345};
constexpr Vec2 gripPlace{69, 345};
constexpr HintPath slideUp{{104, 316}, {104, 458}};

constexpr Vec2 leftOfScreen(Vec2 place) { return {-place.x, place.y}; }

}  // namespace

MassageSlider::MassageSlider(ToolBackLevel& level, ProgressBar& bar)
    : level(level),
      bar(bar),
      track(add<Sprite>("massage-hand-panel-down_Massage_View_Vosk.png", leftOfScreen(trackPlace))),
      grip(add<Sprite>("massage-hand-panel-up_Massage_View_Vosk.png", leftOfScreen(gripPlace))),
      hands{add<Sprite>("hand_1_Massage_View_Vosk.png", offStage),
            add<Sprite>("hand_2_Massage_View_Vosk.png", offStage)},
      stroking(level, "spa_massage.mp3", 1.41) {
  listen(Listening::PassingOn);
}

Step MassageSlider::massaging(const Zone& where, Sprite* ointment, double gripWait) {
  // The zone and layer are stored when the step comes, not when it is built. The steps are built
  // one after another on the same slider, so storing them earlier would leave every step with the
  // last one's values.
  const auto begin = [this, where, ointment, gripWait] {
    zone = where;
    layer = ointment;
    come(gripWait);
  };
  return {.come = begin, .back = [this] { leave(); }};
}

void MassageSlider::come(double gripWait) {
  track->run(slide(trackPlace));
  grip->run(slide(gripPlace));
  for (const int side : {0, 1}) {
    hands[side]->setPosition(leftOfScreen(zone[side].start));
    hands[side]->run(slide(zone[side].start));
  }
  // With a wait of 0 the grip can be caught while it is still sliding in, which is what
  // endEntrance() is for.
  after(gripWait, [this] { state = State::Waiting; });
  level.hand.HandOneWay(slideUp, 1);
}

void MassageSlider::leave() {
  track->run(slide(leftOfScreen(trackPlace)));
  grip->run(slide(leftOfScreen(gripPlace)));
  for (const int side : {0, 1}) hands[side]->run(slide(leftOfScreen(zone[side].start)));
  bar.slideOut(parked(barPlace));
}

bool MassageSlider::onTouchBegan(const Touch& touch) {
  if (state != State::Waiting || !grip->contains(touch.point)) return false;
  state = State::Rubbing;
  if (!grip->isIdle()) endEntrance();
  bar.slideIn(barPlace);
  return true;
}

// Stops the slides and puts each piece where its slide would have ended; otherwise the grip's
// slide would go on competing with the drag.
void MassageSlider::endEntrance() {
  for (const auto& piece : children()) piece->stopActions();
  track->setPosition(trackPlace);
  grip->setPosition(gripPlace);
  for (const int side : {0, 1}) hands[side]->setPosition(zone[side].start);
}

void MassageSlider::onTouchMoved(const Touch& touch) {
  if (state != State::Rubbing) return;
  level.hand.HandHide();
  const double height = touch.point.y;
  // At most 2 units per event, however fast the drag. The grip's height picks the direction:
  // dragging up from 300 to 310 gives -2, and below 345 the sign is turned, so the first hand
  // rises by 2 and the second sinks by 2. Above 345 the same drag moves them the other way.
  const double rubStep = 2 * std::clamp(touch.previous.y - height, -1.0, 1.0);
  if (!jammed && height != gripPlace.y) moveHands(height > gripPlace.y ? rubStep : -rubStep);

  // A touch at 185 parks the grip at 205 and jams it. Back at 220 the grip follows again but the
  // hands stay still; the jam ends only between 230 and 440, so the hands do not twitch at the
  // edge.
  if (height < 190 || height > 480) {
    jammed = true;
    grip->setPosition({gripPlace.x, height < 190 ? 205 : 485});
    return;
  }
  grip->setPosition({gripPlace.x, height});
  if (height > 230 && height < 440) jammed = false;
  keepHandsInZone();
  rub();
}

void MassageSlider::onTouchEnded(const Touch&) {
  if (state != State::Rubbing) return;
  state = State::Waiting;
  stroking.stop();
}

void MassageSlider::moveHands(double rise) {
  hands[0]->setPosition(hands[0]->position() + Vec2{0, rise});
  hands[1]->setPosition(hands[1]->position() - Vec2{0, rise});
}

// The way back lands just inside the edge: on the body, a first hand above 345 returns to 344, a
// second to 340.
void MassageSlider::keepHandsInZone() {
  for (const int side : {0, 1}) {
    const Reach& reach = zone[side];
    const double height = hands[side]->position().y;
    if (height > reach.top) hands[side]->setPosition({reach.start.x, reach.backFromTop});
    if (height < reach.bottom) hands[side]->setPosition({reach.start.x, reach.backFromBottom});
  }
}

// Only the first hand is tested against the layer; the second just mirrors it.
void MassageSlider::rub() {
  if (rubAway(*layer, *hands[0]) == Stroke::Missed) return;
  stroking.keepPlaying();
  if (!countStroke(bar)) return;

  // Leaving Rubbing first makes the rest of this drag count for nothing. onTouchEnded() will then
  // return early, so the clip has to be stopped here.
  state = State::Away;
  stroking.stop();
  level.GenralParticleLarge(layer->position());
  level.praiseAfter(0.1);
  level.steps.finish(1);
}

}  // namespace wrenfield::baby_bath
