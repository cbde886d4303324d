/*
 * Chains three taps, each arming the next from its own callback: the shelf roll brings up the
 * selected roll, a tap on the table turns that into the fabric roll, and another swaps it for the
 * room's fabric square and calls `done`.
 */
#include "scenes/crafts/sewing/unrolling.h"

namespace wrenfield::sewing {
namespace {

constexpr HintPath tapToUnroll{{185, 440}, {185, 440}};
constexpr HintPath tapToSpread{{485, 436}, {485, 436}};

void giveWay(Node& before, Node& after) {
  before.setScale(0);
  after.setScale(1);
  after.run(repeat(2, sequence(scaleTo(0.1, 1.1), scaleTo(0.1, 1))));
}

}  // namespace

Unrolling::Unrolling(Workroom& room, const DressChoice& choice, Callback done)
    : room(room),
      level(room.level),
      done(std::move(done)),
      roll(choice.rollOf(room.dress)),
      table(choice.options()),
      selectedRoll(level.add<Sprite>(room.dress.picture("rolldress_select%d.png"), {127, 394})),
      fabricRoll(level.add<Sprite>(room.dress.picture("roll_%d.png"), {242, 390}, {.scale = 0})) {
  // Zero height hides the roll at full width, so that it opens vertically when taken down.
  selectedRoll->setScale({1, 0});
}

void Unrolling::begin() {
  roll.after(1, forever(scaleTo(0.1, {1, 0.9}), scaleTo(0.1, 1)));
  level.after(1.1, [this] { level.awaitTap(&roll, [this] { takeDown(); }); });
}

void Unrolling::takeDown() {
  answerTap();
  roll.stopActions();
  selectedRoll->run(scaleTo(0.2, 1, Ease::BackOut));
  level.handoneway1(tapToUnroll);
  level.after(1.3, [this] { level.awaitTap(table, [this] { unroll(); }); });
}

void Unrolling::unroll() {
  answerTap();
  giveWay(*selectedRoll, *fabricRoll);
  // The pulse in `giveWay` lasts 2 × (0.1 + 0.1) = 0.4 s, so the next tap is awaited once it has
  // ended.
  level.after(0.5, [this] {
    level.handoneway1(tapToSpread);
    level.awaitTap(table, [this] { spread(); });
  });
}

void Unrolling::spread() {
  answerTap();
  giveWay(*fabricRoll, *room.fabricSquare);
  done();
}

void Unrolling::answerTap() {
  level.handHide();
  sound().play("touch_obj.mp3");
  room.staPartical(tapSparklePlace);
}

}  // namespace wrenfield::sewing
