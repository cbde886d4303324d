/*
 * Washes and dries her by dragging the shower or the towel over sprites whose opacity tells how
 * much is left. A rinse goes from its step through rinsing to offerShower, which clears the drops
 * and lets offerScrub call aimShower and wash at each drag. All steps share one set of twenty
 * drops, which wash brings out and the towel fades again, so a rinse has to come before its
 * drying.
 */
#include "scenes/princess/princess_bath/rinsing.h"

#include "scenes/common/reach.h"

namespace wrenfield::princess_bath {
namespace {

constexpr HintPath trayToCream{{659, 131}, {459, 205}};
constexpr Vec2 waterFromFinger{-20, 130};
constexpr Reach overTheBody{.left = {219, 220}, .right = {696, 695}, .top = {815, 814}};

constexpr Reach keptUp(Reach reach, Reach::Edge bottom) {
  reach.bottom = bottom;
  return reach;
}
// Over her hair the shower is kept up as well, with the water one lower than the handle.
constexpr Reach overTheHair = keptUp(overTheBody, {137, 138});
constexpr Reach waterOverTheHair = keptUp(overTheBody, {137, 137});

/// A part as faint as this is gone.
constexpr int faint = 10;

constexpr Vec2 dropsAtFirst[] = {
    {259, 451}, {321, 503}, {275, 570}, {306, 663}, {371, 723}, {464, 708}, {487, 642},
    {525, 564}, {480, 494}, {522, 451}, {277, 387}, {313, 194}, {212, 179}, {511, 369},
    {589, 143}, {476, 110}, {475, 214}, {286, 93},  {398, 442}, {409, 360},
};
constexpr Vec2 dropsAfterSoap[] = {
    {239, 328}, {242, 247}, {374, 201}, {440, 164}, {338, 145},
    {383, 105}, {441, 387}, {550, 330}, {562, 235}, {346, 384},
};
constexpr Vec2 dropsAfterFacePack[] = {
    {391, 650}, {242, 247}, {374, 201}, {440, 164}, {338, 145}, {349, 525}, {441, 387},
    {550, 330}, {562, 235}, {452, 528}, {277, 387}, {313, 194}, {212, 179}, {511, 369},
    {589, 143}, {476, 110}, {475, 214}, {286, 93},  {398, 442}, {409, 360},
};

Parts addDrops(Node& level) {
  constexpr Vec2 drip{0, 30};
  Parts drops;
  for (const Vec2 place : dropsAtFirst) {
    // The size is read before the push, so places 0 to 9 get the first picture and 10 to 19 the
    // second. Opacity 0 keeps a drop unseen until wash raises it.
    drops.push_back(
        level.add<Sprite>(drops.size() < 10 ? "drope_1_bath.png" : "drope_2_bath.png", place, {.opacity = 0}));
    drops.back()->after(0.5, sequence(moveTo(0.8, place - drip), hide(), moveTo(0.8, place + drip), show()));
  }
  return drops;
}

bool isGone(const Sprite* part) { return part->opacity() <= faint; }

}  // namespace

Rinsing::Rinsing(Bathroom& room)
    : room(room),
      rinseDrops(addDrops(room.level)),
      shower(room.addTool("shower_thumb_bath.png", "shower_use_bath.png")),
      showerParticle(shower.inHand->add<Emitter>("side_shower_particle.plist", {10, 550},
                                                 {.z = 1, .scale = 1.3, .rotation = 30, .hidden = true})),
      towel(room.addTool("towel_thumb_bath.png", "towel_use_bath.png")) {
  shower.inHand->setAnchor({0.1, 0.7});
  showerParticle->setDuration(Emitter::endless);
}

Step Rinsing::rinsingHair(const Parts& foamBubbles) {
  const auto cleanUp = [this, &foamBubbles] {
    setOpacity(foamBubbles, 0);
    setOpacity(rinseDrops, 0);
  };
  // A bubble at full opacity is gone after 62 strokes, as 255 - 62 * 4 = 7, and 48 * 62 * 0.0322
  // fills about 96 percent of the bar. The parts are a view of the vector taken here, so the
  // bubbles must exist by now and the vector must not grow later.
  return rinsing({.hint = trayToHair,
                  .parts = foamBubbles,
                  .partsNeeded = 48,
                  .percentPerStroke = 0.0322,
                  .fading = 4,
                  .wetting = 2,
                  .drops = 10,
                  .heldHigh = true,
                  .cleanUp = cleanUp});
}

Step Rinsing::rinsingSoap(const Parts& soapBubbles) {
  // The soap may have missed a bubble, which then is not there to be rinsed.
  const auto isEnough = [this, &soapBubbles] {
    return room.progressBar.percentage() > 98 || std::ranges::all_of(soapBubbles, isGone);
  };
  return rinsing({.hint = trayToBody,
                  .parts = soapBubbles,
                  .partsNeeded = 40,
                  .percentPerStroke = 0.0403,
                  .fading = 4,
                  .wetting = 2,
                  .drops = 20,
                  .dropPlaces = dropsAfterSoap,
                  .isEnough = isEnough,
                  .cleanUp = [&soapBubbles] { setOpacity(soapBubbles, 0); }});
}

Step Rinsing::rinsingFacePack() {
  // Five zones at full opacity need 123 strokes each, and 5 * 123 * 0.1626 comes to 100 percent.
  // The clean-up shows the drops in full, because wetting by 1 may leave them pale and
  // dryingAllOver works on them next.
  return rinsing({.hint = trayToCream,
                  .parts = room.creamZones,
                  .partsNeeded = 5,
                  .percentPerStroke = 0.1626,
                  .fading = 2,
                  .wetting = 1,
                  .drops = 20,
                  .dropPlaces = dropsAfterFacePack,
                  .cleanUp = [this] { setOpacity(rinseDrops, 255); }});
}

Step Rinsing::rinsing(Rinse rinse) {
  return room.toolTray.carrying(shower, trayPlace, [this, rinse] { offerShower(rinse); });
}

void Rinsing::offerShower(const Rinse& rinse) {
  setOpacity(rinseDrops, 0);
  // There may be at most as many places as drops, which is twenty. With no places given the drops
  // stay where they are.
  for (int drop = 0; drop < std::ssize(rinse.dropPlaces); ++drop)
    rinseDrops[drop]->setPosition(rinse.dropPlaces[drop]);

  // The chain keeps the step, and with it `rinse`, for the whole level.
  const auto turnOff = [this, &rinse] {
    rinse.cleanUp();
    showerParticle->hide();
  };
  // The aim spells out its return type, since a lambda would otherwise return a copy and not the
  // probe itself.
  offerScrub(room, shower,
             {.hint = rinse.hint,
              .clip = "shower.mp3",
              .parts = rinse.parts,
              .partsNeeded = rinse.partsNeeded,
              .percentPerStroke = rinse.percentPerStroke,
              .burstPlace = herFace,
              .aim = [this, &rinse](Vec2 finger) -> const Node& { return aimShower(finger, rinse.heldHigh); },
              .stroke = [this, &rinse](Sprite& part, const Node& water) { return wash(part, water, rinse); },
              .isEnough = rinse.isEnough,
              .cleanUp = turnOff});
}

const Node& Rinsing::aimShower(Vec2 finger, bool heldHigh) {
  shower.inHand->setPosition((heldHigh ? overTheHair : overTheBody).hold(finger));
  // Where the handle is held, the water is held on its line, not below the nozzle.
  const Vec2 water = (heldHigh ? waterOverTheHair : overTheBody).hold(finger, finger + waterFromFinger);
  return room.level.probeAt(water, 3);
}

// Called for every part at each move, so water over three bubbles wets the drops three times. A
// part that is gone counts as missed, which keeps it from being finished twice. One that is not
// gone has at least 11 left, so taking 4 leaves 7 or more and never goes below zero.
Stroke Rinsing::wash(Sprite& part, const Node& water, const Rinse& rinse) {
  if (isGone(&part) || !water.overlaps(part)) return Stroke::Missed;
  showerParticle->show();
  for (Sprite* drop : firstDrops(rinse.drops)) {
    // Going up by 2 from 0, a drop is at 250 after 125 strokes, and the next one sets it to 255 so
    // that it cannot run past the top.
    drop->setOpacity(drop->opacity() > 249 ? 255 : drop->opacity() + rinse.wetting);
  }
  part.setOpacity(part.opacity() - rinse.fading);
  if (!isGone(&part)) return Stroke::Worked;
  part.run(sequence(scaleTo(0.3, 0), fadeOut(0)));
  return Stroke::Finished;
}

Step Rinsing::dryingBody() { return drying(trayToBody, 10, 0.081632); }

// Twice the drops share one bar, so a stroke counts half as much: 10 * 0.081632 equals 20 *
// 0.040816.
Step Rinsing::dryingAllOver() { return drying(trayToCream, 20, 0.040816); }

Step Rinsing::drying(HintPath hint, int drops, double percentPerStroke) {
  return room.toolTray.carrying(towel, trayPlace, [=, this] {
    // The work ends with one drop still to go, at 9 of 10 or 19 of 20, and the clean-up clears the
    // last.
    offerScrub(room, towel,
               {.hint = hint,
                .clip = "ZR_cotton_rub.mp3",
                .parts = firstDrops(drops),
                .partsNeeded = drops - 1,
                .percentPerStroke = percentPerStroke,
                .burstPlace = herHair,
                .stroke = [](Sprite& drop, const Node& cloth) { return rubAway(drop, cloth, 2, faint); },
                .cleanUp = [this, drops] { setOpacity(firstDrops(drops), 0); }});
  });
}

}  // namespace wrenfield::princess_bath
