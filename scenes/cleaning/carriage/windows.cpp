/*
 * Cleans two windows in two passes that work on the same panes. In the wet pass the spray fades a
 * pane's dust and raises its drops by the same amount; in the dry pass the towel rubs those drops
 * away. wet has to come first, because the drops start at opacity 0 and sprayOn is what makes them
 * visible. Each pass shows both rings, and a pane's ring goes when that pane is done.
 */
#include "scenes/cleaning/carriage/windows.h"

#include "scenes/cleaning/carriage/coach.h"
#include "scenes/common/rubbing.h"

namespace wrenfield::carriage_repair {
namespace {

// Dust loses 2 of its 255 per stroke, about 127 strokes a pane, so two panes at 0.3921 per stroke
// come to about 100 percent.
constexpr CleaningToolKind sprayKind{.tool = {"spray-btn_carriage.png", "spray-use-1_carriage.png", {646, 168}},
                                     .percentPerStroke = 0.3921,
                                     .loopClip = "spray.mp3",
                                     .frames = "spray-use-%d_carriage.png",
                                     .jet = "spray_carriageView.plist",
                                     .nozzleFromFinger = {-26, 75}};
// Sized for eight drops that each lose 1 of 255 per stroke: 100 / (8 * 255) is the percentage
// below.
constexpr CleaningToolKind towelKind{
    .tool = {"towel-btn_carriage.png", "towel-use_carriage.png", {643, 125}, {646, 168}, 168},
    .percentPerStroke = 0.04901960784};
constexpr Vec2 mistFromFinger{-106, 75};
constexpr std::array<Vec2, 4> leftDrops{{{242, 622}, {214, 600}, {244, 574}, {221, 547}}};
constexpr std::array<Vec2, 4> rightDrops{{{510, 626}, {542, 593}, {514, 571}, {529, 543}}};

}  // namespace

Windows::Pane::Pane(Workshop& shop, Vec2 place, const std::array<Vec2, 4>& dropPlaces)
    : glassDust(shop.level.add<Sprite>("window-glass-dust-left_carriage.png", place)),
      ring(shop.addRing(place)) {
  for (const Vec2 dropPlace : dropPlaces) {
    drops.push_back(
        shop.level.add<Sprite>("Water_Drop_carriage.png", dropPlace, {.z = depth::wet, .opacity = 0}));
  }
}

Windows::Windows(Workshop& shop)
    : shop(shop),
      panes{Pane(shop, leftWindow, leftDrops), Pane(shop, rightWindow, rightDrops)},
      spray(shop, sprayKind),
      towel(shop, towelKind) {}

void Windows::wet(Callback done) {
  showRings();
  const auto work = [this](Vec2 finger) {
    for (Pane& pane : panes) sprayOn(pane, finger);
  };
  spray.start(leftWindow, work, std::move(done));
}

void Windows::dry(Callback done) {
  showRings();
  const auto work = [this](Vec2) {
    for (Pane& pane : panes) rub(pane);
  };
  towel.start(leftWindow, work, std::move(done));
}

void Windows::showRings() {
  for (Pane& pane : panes) pane.ring->show();
}

void Windows::sprayOn(Pane& pane, Vec2 finger) {
  // With the finger at (300, 400) the probe stands at (194, 475), so the dust goes where the mist
  // lands and not under the finger.
  const Stroke stroke = rubAway(*pane.glassDust, shop.probeAt(finger + mistFromFinger), 2, lastTrace);
  if (stroke == Stroke::Missed) return;
  // Dust at 100 gives drops at 155, so they reach full strength just as the dust is gone.
  for (Sprite* drop : pane.drops) drop->setOpacity(255 - pane.glassDust->opacity());
  if (stroke == Stroke::Finished) {
    pane.ring->hide();
    shop.toolEndParticle(pane.glassDust->position());
  }
  spray.countStroke();
}

void Windows::rub(Pane& pane) {
  // One move can hit several drops, and each hit counts as a stroke of its own. The pane is done
  // only when all its drops are at 0.
  for (Sprite* drop : pane.drops) {
    if (rubAway(*drop, *towel.inHand, 1, lastTrace) == Stroke::Missed) continue;
    towel.playRubClip();
    if (std::ranges::all_of(pane.drops, [](const Sprite* each) { return each->opacity() == 0; })) {
      pane.ring->hide();
      shop.toolEndParticle(pane.drops.front()->position());
    }
    towel.countStroke();
  }
}

}  // namespace wrenfield::carriage_repair
