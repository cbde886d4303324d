/*
 * Carries two tasks that share the drops of sweat: measuring fades them in, and wiping them takes
 * them away again. Both tools have one picture for the table and another for the hand, and the
 * hand's picture returns to the table and hides before the other is shown. The drops slide in
 * endless loops from the start, and their opacity alone decides whether they are seen.
 */
#include "scenes/crafts/princess_care/fever.h"

#include "scenes/common/rubbing.h"

namespace wrenfield::princess_care {
namespace {

constexpr Vec2 onTable{532, 229};
/// Each is drawn high in its box, which puts it on her forehead.
constexpr Vec2 dropPlaces[] = {{404, 730}, {380, 720}, {428, 714}, {356, 710},
                               {402, 700}, {378, 692}, {450, 704}};
// With seven drops a stroke adds 0.4048 / 7, about 0.058. Rubbing two drops in one move adds it
// twice.
constexpr double percentPerStroke = 0.4048 / std::size(dropPlaces);

std::vector<Sprite*> addSweat(Node& level) {
  std::vector<Sprite*> drops;
  for (const Vec2 place : dropPlaces) {
    drops.push_back(level.add<Sprite>("care_drop.png", place, {.scale = 1.1, .opacity = 0}));
    // A drop slides 15 down in 2 s, then returns hidden in 0.1 s so that the way back is not seen.
    // The first goes from 730 to 715.
    drops.back()->run(forever(show(), moveTo(2, place - Vec2{0, 15}), hide(), moveTo(0.1, place)));
  }
  return drops;
}

}  // namespace

Fever::Fever(DiningRoom& room)
    : room(room),
      level(room.level),
      sweatDrops(addSweat(level)),
      thermometer{level, level.addWaiting("Thermometer-table.png", onTable),
                  level.addWaiting("care_Thermometer-use.png", onTable)},
      napkin{level, level.addWaiting("care_Nepkin-table.png", onTable),
             level.addWaiting("care_Nepkin-Use.png", onTable)},
      progressBar(level, {728, 482}, {.z = 2, .hidden = true}) {}

void Fever::bringThermometer() {
  level.toolIN({&thermometer}, shortly, [this] { room.handoneway(tableToMouth); });
  level.offerDrop(
      thermometer, room.aimAt(nursingMouth), [this] { measure(); }, room.withWorkClip("beep.mp3"));
}

void Fever::measure() {
  const auto takeAway = [this] {
    thermometer.button->show();
    level.toolOUT({&thermometer}, shortly);
    room.StarPartical(nursingBurst);
  };
  level.workClip.resume();
  Sprite& inMouth = *thermometer.inHand;
  inMouth.setPosition({352, 599});
  inMouth.run(forever(scaleTo(0.5, {0.9, 1}), scaleTo(0.5, 1)));
  inMouth.after(3, sequence([this] { level.workClip.stop(); }, moveTo(0.5, onTable), hide(), takeAway));

  // The drops need 3 s to appear, just as long as the thermometer stays in her mouth.
  for (Sprite* drop : sweatDrops) drop->run(fadeIn(3));
  room.buttons.openNext({.pulse = 4.6, .open = 5});
}

void Fever::bringNapkin() {
  const auto picked = [this] {
    level.handHide();
    level.workClip.loopPaused("towel_sd_repair2.mp3");
    progressBar.frame().show();
  };
  level.toolIN({&napkin}, shortly);
  napkin.offer({picked, [this](Vec2) { wipe(); }, [this] { level.workClip.stop(); }});
}

// Runs at every move of the napkin and tries it against the drops in turn. A miss leaves the bar
// and the clip as they are.
void Fever::wipe() {
  for (Sprite* drop : sweatDrops) {
    const Stroke stroke = rubAway(*drop, *napkin.inHand);
    if (stroke == Stroke::Missed) continue;
    // One drop rubbed away ends the job for them all. Returning here keeps the rest of the loop
    // from adding strokes or resuming the clip that has just been stopped.
    if (stroke == Stroke::Finished) return finishWiping();
    progressBar.add(percentPerStroke);
    level.workClip.resume();
  }
}

void Fever::finishWiping() {
  // The strokes need not add up to a full bar, so it is filled outright.
  progressBar.fill();
  level.workClip.stop();
  room.StarPartical({381, 631});
  for (Sprite* drop : sweatDrops) {
    // Opacity 0 would merely make the endless slide invisible, so it is stopped as well.
    drop->stopActions();
    drop->setOpacity(0);
  }

  napkin.withdraw();
  napkin.inHand->run(sequence(moveTo(0.5, onTable), hide(), [this] {
    napkin.button->show();
    progressBar.frame().hide();
    level.toolOUT({&napkin}, shortly);
    room.buttons.changeToMeals();
  }));
}

}  // namespace wrenfield::princess_care
