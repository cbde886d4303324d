/*
 * Offers the gel bottle over three spots in the water. The `spots` table becomes `targets`, whose
 * foam and rings go to the probe tool; a hit comes back as an index into the same vector and sets
 * off the squirt, the falling drop and the foam. When the probe tool reports the end, the level's
 * step is finished.
 */
#include "scenes/newborn/baby_bath/bubble_gel.h"

namespace wrenfield::baby_bath {
namespace {

struct Spot {
  Vec2 foam;
  Vec2 bottle;
  Vec2 dropStart;
  Vec2 dropEnd;
};

constexpr Spot spots[] = {
    {{181, 306}, {265, 382}, {188, 407}, {179, 315}},
    {{553, 407}, {638, 466}, {561, 491}, {556, 418}},
    {{454, 289}, {532, 369}, {457, 397}, {453, 302}},
};
constexpr Vec2 onTray{615, 135};
// Leads from the finger to the probe, and matches the drop's start: in the first row {265, 382} +
// {-77, 25} = {188, 407}.
constexpr Vec2 nozzle{-77, 25};
constexpr HintPath hint{{649, 97}, {218, 280}};
constexpr const char* pumpUp = "buble-bottle-use-1_Bath_View_Vosk.png";
constexpr const char* pumpDown = "buble-bottle-use-2_Bath_View_Vosk.png";
constexpr Burst risingBubbles{.file = "bubblesSoap 2.plist", .seconds = 5};

}  // namespace

BubbleGel::BubbleGel(ToolBackLevel& level, Tray& tray)
    : level(level),
      tray(tray),
      targets(addTargets(level)),
      drop(level.add<Sprite>("Bubble_Gel_Drop_Bath_View_Vosk.png", parked(onTray), {.hidden = true})),
      bottle{level, level.add<Sprite>("buble-bottle-btn_bath_vosk.png", parked(onTray)),
             level.add<Sprite>(pumpUp, parked(onTray), {.z = 21})},
      probe(addTarget(level, parked(onTray))),
      gel(level, bottle, probe, probeTargets()) {}

std::vector<BubbleGel::Target> BubbleGel::addTargets(Node& level) {
  std::vector<Target> added;
  for (const Spot& spot : spots) {
    added.push_back({level.add<Sprite>("bubble_Bath_View_Vosk.png", spot.foam, {.opacity = 0}),
                     TargetRing(level), spot.bottle, spot.dropStart, spot.dropEnd});
  }
  return added;
}

// The result points into `targets`, which must therefore not grow once `gel` is built. Its order
// has to stay the same too, because hits are reported by index.
std::vector<ProbeTool::Target> BubbleGel::probeTargets() {
  std::vector<ProbeTool::Target> probed;
  for (Target& target : targets) probed.push_back({target.foam, &target.ring});
  return probed;
}

Step BubbleGel::squirting() {
  return {.come = [this] { bring(); }, .back = [this] { tray.takeAway(bottle); }};
}

void BubbleGel::bring() {
  tray.bring(bottle, onTray);
  gel.offer({.probeFromFinger = nozzle,
             .offerAgainAfter = 2,
             .hint = hint,
             .picked = [this] { bottle.inHand->setPicture(pumpUp); },
             .hit = [this](std::size_t target) { squirt(targets[target]); },
             .finished = [this] { level.steps.finish(3.5); }});
}

void BubbleGel::squirt(const Target& target) {
  sound().play("button_touch_Wood.mp3");
  level.after(0.2, playClip("JQ_Bottle_Open.mp3"));

  bottle.inHand->setPicture(pumpDown);
  bottle.inHand->setPosition(target.bottlePlace);
  bottle.flyBack(1.5);
  // One move may hit two targets, and their falls would add up.
  drop->stopActions();
  drop->run(sequence(place(target.dropStart), show(), moveTo(1, target.dropEnd), hide()));

  // The delayed burst takes this copy, and so doesn't depend on the `target` reference a second
  // later.
  const Vec2 spot = target.foam->position();
  level.burst(risingBubbles, spot + Vec2{0, 15});
  // The drop lands after 1 s, and the foam, the round burst and the praise are timed to that
  // moment.
  target.foam->after(1, fadeIn(0.5));
  level.after(1, [this, spot] { level.burst(bursts::round, spot); });
  level.praiseAfter(1);
}

}  // namespace wrenfield::baby_bath
