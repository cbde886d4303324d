/*
 * Runs the meal as a chain in which one step arms the next: the knife is dropped on the apple,
 * three taps on it make the cuts, the plate is dragged to the middle and the quarters are fed. The
 * delays inside a cut are tuned to one another, because the next tap is armed by time and not by a
 * check that the pieces have come to rest. A quarter's index ties together its row of places, the
 * sprite that flies off the board and the bite that is eaten, so these must keep the same order.
 */
#include "scenes/crafts/princess_care/apple.h"

#include "scenes/crafts/princess_care/knife.h"

namespace wrenfield::princess_care {
namespace {

struct Quarter {
  Vec2 onBoard;
  bool flipped;
  Vec2 landing;
  /// One of each pair is heard and sparkles as it lands.
  bool landsLoudly;
  Vec2 onPlate;
};

constexpr Quarter quarters[] = {{{344, 232}, false, {669, 115.4}, true, {158.5, 56.4}},
                                {{273, 233}, true, {623.4, 95.5}, false, {126.1, 47.4}},
                                {{364, 232}, false, {618, 125.3}, false, {84.1, 55.5}},
                                {{290, 233}, true, {655.2, 140.6}, true, {123.7, 72.6}}};
constexpr Bites::Feeding feeding{
    .mouth = {{388, 650}, {1, 1}}, .eatenAt = {388, 631}, .munchingLoops = true, .restSeconds = 0.6};
constexpr Vec2 knifePlace{720, 207};
constexpr Hint knifeToApple{{{723, 131}, {362, 217}}};
constexpr Hint tapKnife{{{398, 156}, {398, 156}}, -90};

std::vector<Sprite*> addQuarters(Node& level) {
  std::vector<Sprite*> sprites;
  for (const Quarter& quarter : quarters) {
    sprites.push_back(
        level.add<Sprite>("Apple_4.png", quarter.onBoard, {.hidden = true, .flipped = quarter.flipped}));
  }
  return sprites;
}

}  // namespace

Apple::Apple(DiningRoom& room)
    : room(room),
      level(room.level),
      platter(level),
      plateQuarters(room, feeding),
      choppingBoard(level.addWaiting("chopper-board.png", boardPlace)),
      apple(level.addWaiting("Apple_1.png", {328, 242})),
      rightHalf(level.add<Sprite>("Apple_2.png", {373, 229}, {.hidden = true})),
      leftHalf(level.add<Sprite>("Apple_2.png", {275, 227}, {.hidden = true, .flipped = true})),
      appleQuarters(addQuarters(level)),
      knife(level, level.add<Sprite>("Knife.png", knifePlace + knifeToWings)) {
  for (const Quarter& quarter : quarters) platter.add(plateQuarters, "Apple_4.png", quarter.onPlate);
  platter.plate.manner.restSeconds = 0.6;
  knife.manner.flyBackClip = nullptr;
  knife.manner.restSeconds = 0;
}

void Apple::bring() {
  // The hint waits for the whole entrance: 1.1 s of delay, 0.4 s of flight and a swell of 0.3 s
  // each way, 2.1 s in all. The drop itself is offered at once.
  level.toolIN({choppingBoard, apple}, shortly);
  knife.travelTo(knifePlace,
                 sequence(delay(1.1), knifeEntrance(knifePlace), [this] { room.handoneway(knifeToApple); }));
  offerKnife();
}

void Apple::offerKnife() {
  // A pick may cut the swell of its entrance short.
  const auto picked = [this] { knife.button->setScale(1); };
  const auto released = [this] { knife.flyBack(0, [this] { room.handoneway(knifeToApple); }); };
  level.offerDrop(knife, apple, [this] { layKnifeOnApple(); }, {.picked = picked, .released = released});
}

void Apple::layKnifeOnApple() {
  knife.button->setPosition({334.8, 188.4});
  room.handoneway(tapKnife);
  awaitCut(&Apple::halve);
}

// The hint of a tap, the chop and the sparkle are the same for the three cuts, so the cut comes in
// as a member pointer. A cut arms its successor by calling this again, and the last one goes on to
// the plate instead.
void Apple::awaitCut(void (Apple::*cut)()) {
  level.awaitTap(knife.button, [this, cut] {
    level.handHide();
    knife.button->run(chop());
    room.StarPartical({281, 229});
    (this->*cut)();
  });
}

void Apple::halve() {
  knife.button->after(1.5, jumpBy(0.2, {-50, 0}, jumpHeight));
  // The whole apple gives way to its halves at 0.2 s, when the swell of the chop is at its
  // largest.
  apple->after(0.2, hide());
  for (Sprite* half : {rightHalf, leftHalf}) half->after(0.2, show());
  // The right half moves aside from 1 s to 1.5 s to clear the left one. The second cut is armed at
  // the end of that move.
  rightHalf->after(1, sequence(moveTo(0.5, {196, 284}), [this] {
                     for (Sprite* half : {rightHalf, leftHalf}) half->setPicture("Apple_3.png");
                     awaitCut(&Apple::quarterLeftHalf);
                   }));
}

void Apple::quarterLeftHalf() {
  // This hop undoes the one in `halve`: x goes from 334.8 to 284.8 there and back to 334.8 here.
  knife.button->after(1.5, jumpBy(0.2, {50, 0}, jumpHeight));
  quarter(*leftHalf, 0);
  level.toolIN({&platter.plate}, shortly);
  rightHalf->after(1.8, moveTo(0.5, {331.2, 238}));
  // The right half is back under the knife at 1.8 + 0.5 = 2.3 s, so the last cut must not be armed
  // before that.
  level.after(2.4, [this] { awaitCut(&Apple::quarterRightHalf); });
}

void Apple::quarterRightHalf() {
  quarter(*rightHalf, 2);
  knife.button->run(knifeExit(1.3));
  level.toolOUT({choppingBoard}, 2);
  level.after(4, [this] { offerPlate(); });
}

// Takes two neighbouring rows of the table: 0 gives quarters 0 and 1, 2 gives 2 and 3. A first
// index above 2 would run past the four rows.
void Apple::quarter(Sprite& half, int firstQuarter) {
  half.after(0.2, hide());
  for (const int index : {firstQuarter, firstQuarter + 1}) {
    Sprite* piece = appleQuarters[index];
    const auto land = [this, index] {
      plateQuarters[index].button->show();
      if (!quarters[index].landsLoudly) return;
      sound().play("jump_once.mp3");
      room.StarPartical({665, 110});
    };
    piece->after(0.2, show());
    // The mirroring is dropped just before the jump, which changes quarters 1 and 3. On landing
    // the flying sprite hides and the bite with the same index shows in its place.
    piece->after(1, sequence([piece] { piece->setFlipped(false); },
                             jumpTo(0.5, quarters[index].landing, jumpHeight), hide(), land));
  }
}

void Apple::offerPlate() {
  room.handoneway(cornerToMiddle);
  platter.offer(room.aimAt({365, 255}), {332, 243}, [this] { offerQuarters(); });
}

void Apple::offerQuarters() {
  // The last quarter is reported a second before it is swallowed, so the wait of 1.1 s keeps the
  // plate there until she has finished.
  plateQuarters.offer([this] { level.toolOUT({&platter.plate}, 1.1, [this] { room.buttons.openNext({}); }); });
}

}  // namespace wrenfield::princess_care
