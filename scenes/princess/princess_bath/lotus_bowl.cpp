/*
 * Dresses the edge of the bath in three steps: a bowl is set down, a lotus is put into it and
 * scent is sprayed over both. The first two share one ending, which snaps the tool into place and
 * finishes the step. The steps build on each other, as the spray is aimed at the bowl where it was
 * left.
 */
#include "scenes/princess/princess_bath/lotus_bowl.h"

namespace wrenfield::princess_bath {
namespace {

constexpr Vec2 bowlPlace{666, 465};
constexpr Vec2 lotusPlace{665, 504};
constexpr HintPath trayToLedge{{634, 132}, {656, 417}};
constexpr HintPath trayToBowl{{634, 132}, {679, 523}};
constexpr HintPath sprayToBowl{{697, 184}, {691, 543}};

Sprite* addBowl(Node& level) {
  // It is held below its centre, as the picture has steam above it.
  auto* bowl = level.add<Sprite>("back_bowl_bath.png", parked({500, 184}, rightWing), {.anchor = {0.5, 0.375}});
  // Water and front are children of the bowl, placed in its own coordinates, so they move with it
  // as it is dragged.
  bowl->add<Sprite>("bowl_water_bath.png", {105.2, 70.1});
  bowl->add<Sprite>("front_bowl_bath.png", {107.2, 55.5});
  return bowl;
}

}  // namespace

LotusBowl::LotusBowl(Bathroom& room)
    : room(room),
      level(room.level),
      bowl(level, addBowl(level)),
      lotus{level, level.add<Sprite>("lotus_flower_thumb_bath.png", parked({107, 55}, rightWing)),
            level.add<Sprite>("lotus_flower_thumb_bath.png", {3940, 535})},
      placedBowlFront(level.add<Sprite>("front_bowl_bath.png", {668, 464}, {.hidden = true})),
      scent(room.addTool("thumb_spray_2_bath.png", "use_spray_1_bath.png")),
      sprayParticle(scent.inHand->add<Emitter>("SPRAY.plist", {133.6, 138.6},
                                               {.z = 1, .rotation = 180, .hidden = true})) {
  // The spray never runs out by itself; spray() shows and hides it instead.
  sprayParticle->setDuration(Emitter::endless);
}

Step LotusBowl::settingBowl() {
  return room.toolTray.delivering(bowl, {632, 102}, [this] {
    room.offerDrop(bowl, {.hint = trayToLedge}, dropSquare(bowlPlace), [this] { setDown(bowl, bowlPlace); });
  });
}

// Differs from the bowl in one thing: half a second after the drop, a second bowl front appears
// over the lotus, since the bowl's own front is drawn behind it.
Step LotusBowl::settingLotus() {
  return room.toolTray.delivering(lotus, {633, 89}, [this] {
    room.offerDrop(lotus, {.hint = trayToBowl}, dropSquare(lotusPlace), [this] {
      setDown(lotus, lotusPlace);
      placedBowlFront->after(0.5, show());
    });
  });
}

void LotusBowl::setDown(Tool& tool, Vec2 place) {
  room.snap(tool, place);
  level.celebrate(herChest, 0.5);
  level.steps.finish(1);
}

Step LotusBowl::spraying() {
  return room.toolTray.carrying(scent, {652, 149}, [this] {
    // The bowl's box is read when the scent is offered, not when the step is made, so it is that
    // of the bowl in its final place.
    room.offerDrop(scent,
                   {.hint = sprayToBowl,
                    .clip = "cleaningSpray_vosk.mp3",
                    .returnEase = Ease::None,
                    .returnPlace = trayPlace},
                   bowl.inHand->box(), [this] { spray(); });
  });
}

void LotusBowl::spray() {
  level.workClip.resume();
  room.snap(scent, {527, 487});
  // The id lets the pumping be stopped alone; stopping all actions of the sprite could also end
  // its flight back.
  const ActionId pumping =
      scent.inHand->run(forever(delay(0.5), animate({"use_spray_1_bath.png", "use_spray_2_bath.png"}, 0.2)));
  sprayParticle->after(0.5, sequence(show(), delay(4.2), hide()));
  level.after(4.2, [this, pumping] {
    scent.inHand->stopAction(pumping);
    level.workClip.stop();
  });
  flyBackTo(scent, scent.pickupPoint, Ease::None, 4.5);
  level.celebrate(herChest, 4);
  level.steps.finish(5.2);
}

}  // namespace wrenfield::princess_bath
