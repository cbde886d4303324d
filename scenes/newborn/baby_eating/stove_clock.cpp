/*
 * Plays a timed clock scene on a layer of its own, whose single show and hide cover all the parts.
 * It does not report its end, so the caller has to time what follows by itself.
 */
#include "scenes/newborn/baby_eating/stove_clock.h"

#include "scenes/common/motions.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 pendulumPlace{308, 365};
// The anchor is on the top edge, so the pendulum and the bells turn about the point they hang
// from.
constexpr Look hanging{.anchor = {0.8, 1}};

Layer* addBackdrop(Node& level) {
  // At z 32 the layer lies above the pan's front at 30 and its jug at 31.
  auto* layer = level.add(std::make_unique<Layer>(), {}, {.z = 32, .hidden = true});
  layer->add<Sprite>("black_bg_babycarevosk.png", screenCentre);
  return layer;
}

Action swingOut() { return together(moveTo(0.8, pendulumPlace + Vec2{47, 0}), rotateTo(0.8, -40)); }

Action swingBack() { return together(moveTo(0.8, pendulumPlace), rotateTo(0.8, 0)); }

}  // namespace

StoveClock::StoveClock(Node& level)
    : layer(addBackdrop(level)),
      pendulum(layer->add<Sprite>("clocl_l_1_princess.png", pendulumPlace, hanging)),
      bells{layer->add<Sprite>("clocl_l_2_princess.png", {399, 357}, hanging),
            layer->add<Sprite>("clocl_l_3_princess.png", {446, 362}, hanging)},
      face(layer->add<Sprite>("final_clock_princess.png", screenCentre)),
      shortHand(layer->add<Sprite>("clock_h_2_princess.png", {377, 512}, {.anchor = {0.5, 0.15}})),
      longHand(
          layer->add<Sprite>("clock_h_1_princess.png", {376, 514}, {.anchor = {0.15, 0.5}, .flipped = true})) {}

void StoveClock::clockAction() {
  layer->run(sequence(show(), delay(6.4), hide()));
  layer->after(0.1, [this] { ticking.play("clocktick.mp3"); });
  // The ticking runs from 0.1 s to 5.1 s, which leaves the ringing 1.3 s before the layer hides at
  // 6.4 s.
  layer->after(5.1, sequence([this] { ticking.stop(); }, playClip("Clock_Treeing.mp3")));

  // In the same 5 s the long hand makes a full turn and the short hand goes to 30 degrees, a
  // twelfth of one, as when an hour passes.
  longHand->run(rotateBy(5, 360));
  shortHand->run(rotateTo(5, 30));
  // Seven swings of 0.8 s last 5.6 s, so the pendulum outlasts the ticking but stops, swung out,
  // before the layer hides.
  pendulum->run(sequence(repeat(3, sequence(swingOut(), swingBack())), swingOut()));
  for (Sprite* bell : bells) bell->after(0.5, forever(tiltTo(1, -7), tiltTo(1, 0), tiltTo(1, 7), tiltTo(1, 0)));
}

}  // namespace wrenfield::baby_eating
