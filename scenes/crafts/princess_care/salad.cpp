/*
 * Runs the salad from chopping to feeding as a chain of callbacks. bring() slides in the board,
 * the plate and the cucumber, and each tap on the knife makes one cut, after which either the next
 * stroke is armed or the board is cleared. The cucumber's last piece leads to the tomato, and the
 * tomato's to the removal of the board. The plate is then carried to the ring, the cucumber slices
 * are offered before the tomato slices, and the level ends. Both vegetables share one knife and
 * one platter, so they are cut one after the other.
 */
#include "scenes/crafts/princess_care/salad.h"

#include <array>

#include "scenes/crafts/princess_care/knife.h"

namespace wrenfield::princess_care {

struct Salad::Recipe {
  struct Stroke {
    /// The picture of what is left.
    const char* remains;
    // In level coordinates: the flying slice starts here.
    Vec2 sliceOnBoard;
    // From the plate's lower-left corner, as Platter::add() takes it.
    Vec2 sliceOnPlate;
    /// When the knife hops on, and by how much.
    double hopWait;
    Vec2 hop;
    /// When stars come besides, or instead of, those of the landing slice.
    std::optional<double> earlyStars = {};
    // When this is false, the stroke has stars only if earlyStars is set.
    bool landingStars = true;
  };

  const char* whole;
  Vec2 place;
  const char* flyingSlice;
  const char* plateSlice;
  // The last stroke's remains is the flying slice's picture, so what is left after the fifth cut
  // is itself a slice, which clearBoard() sends to the plate.
  std::array<Stroke, 5> strokes;
};

namespace {

// The first row, counted from the tap: at 0.2 s the cucumber turns into care_2.png and a slice
// appears at {479, 232}, at about 0.3 s it lands and a slice shows on the plate, and at 0.6 s the
// knife hops 30 to the left, landing at 1.1 s.
constexpr Salad::Recipe cucumberRecipe{"care_1.png",
                                       {306, 233.5},
                                       "care_8.png",
                                       "care_Slice.png",
                                       {{{"care_2.png", {479, 232}, {86.5, 58.2}, 0.6, {-30, 0}},
                                         {"care_5.png", {443, 231}, {126.1, 43.8}, 0.6, {-40, 0}},
                                         {"care_4.png", {409, 230}, {91.3, 46.5}, 0.5, {-30, 0}, 0.0},
                                         {"care_6.png", {371, 230}, {69.7, 59.1}, 0.5, {-45, 0}},
                                         {"care_8.png", {331, 231}, {111.7, 57.3}, 0.5, {-34, 9.2}}}}};
// The third row has earlyStars at 0.2 s and landingStars off, so its stars come once, just before
// the slice lands at about 0.3 s.
constexpr Salad::Recipe tomatoRecipe{"tomato1.png",
                                     {333, 239},
                                     "tomato6.png",
                                     "tomatoSlice.png",
                                     {{{"tomato2.png", {391, 239}, {139.3, 51}, 0.6, {-13, 0}},
                                       {"tomato3.png", {383, 237}, {123.7, 64.5}, 0.6, {-13, 0}},
                                       {"tomato4.png", {370, 241}, {164.5, 59.1}, 0.6, {-13, 0}, 0.2, false},
                                       {"tomato5.png", {337, 239}, {146.5, 78}, 0.6, {-13, 0}},
                                       {"tomato6.png", {337, 239}, {170.5, 72.6}, 0.6, {-10, 0}}}}};

constexpr Bites::Feeding feeding{
    .mouth = {{389, 630}, {1, 1}}, .eatenAt = {389, 629}, .starsAt = Vec2{388, 632}};
constexpr Vec2 starsOverPlate{621, 121};
/// The knife has landed from its hop by then.
constexpr double secondsPerStroke = 1.1;

}  // namespace

Salad::Vegetable::Vegetable(DiningRoom& room, Platter& platter, const Recipe& recipe)
    : recipe(recipe), whole(room.level.addWaiting(recipe.whole, recipe.place)), plateSlices(room, feeding) {
  // One pass fills both lists in the order of the strokes, since cut() uses a single index for the
  // stroke, the flying slice and the plate slice.
  for (const Recipe::Stroke& stroke : recipe.strokes) {
    flyingSlices.push_back(room.level.add<Sprite>(recipe.flyingSlice, stroke.sliceOnBoard, {.hidden = true}));
    platter.add(plateSlices, recipe.plateSlice, stroke.sliceOnPlate);
  }
}

// platter has to be declared before the vegetables, whose constructors add their slices to it, and
// level before platter.
Salad::Salad(DiningRoom& room)
    : room(room),
      level(room.level),
      platter(level),
      choppingBoard(level.addWaiting("chopper-board.png", boardPlace)),
      cucumber(room, platter, cucumberRecipe),
      tomato(room, platter, tomatoRecipe),
      targetRing(level.add<Sprite>("Ring_Indicator_Vosk_Black.png", {368, 281}, {.hidden = true})),
      knife(level.add<Sprite>("Knife.png", knifeToWings, {.z = 1})) {
  cucumber.plateSlices.lieUnder(tomato.plateSlices);
}

void Salad::bring() {
  level.toolIN({choppingBoard, &platter.plate, cucumber.whole}, shortly);
  bringKnife({384, 166.8});
  awaitStroke(cucumber, 0);
}

void Salad::bringKnife(Vec2 place) {
  // For the tomato the knife comes here tilted by -10 and possibly still leaving, because
  // clearBoard() starts its exit at 1.3 s and the cucumber is gone at 1.8 s. Its old actions would
  // go on moving it if they were not stopped.
  knife->stopActions();
  knife->setRotation(0);
  knife->setPosition(place + knifeToWings);
  knife->after(1, knifeEntrance(place));
}

// The index runs from 0 to 4, and the tap for index 4 clears the board instead of arming another
// stroke.
void Salad::awaitStroke(Vegetable& vegetable, std::size_t index) {
  level.awaitTap(knife, [this, &vegetable, index] {
    cut(vegetable, index);
    if (index + 1 == vegetable.recipe.strokes.size()) return clearBoard(vegetable);
    level.after(secondsPerStroke, [this, &vegetable, index] { awaitStroke(vegetable, index + 1); });
  });
}

void Salad::cut(Vegetable& vegetable, std::size_t index) {
  const Recipe::Stroke& stroke = vegetable.recipe.strokes[index];
  const auto land = [this, &stroke, onPlate = vegetable.plateSlices[index].button] {
    onPlate->show();
    sound().play("jump_once.mp3");
    if (stroke.landingStars) room.StarPartical(starsOverPlate);
  };
  knife->run(chop());
  knife->after(stroke.hopWait, jumpBy(0.5, stroke.hop, jumpHeight));
  vegetable.flyingSlices[index]->after(0.2,
                                       sequence(show(), jumpTo(0.1, {639, 104}, jumpHeight), hide(), land));
  // Timed with the slice's appearance, so that the slice seems to come off the vegetable.
  level.after(0.2, [&vegetable, &stroke] { vegetable.whole->setPicture(stroke.remains); });
  // Tests whether a time is given, not its value: the 0.0 of the cucumber's third stroke still
  // brings stars, and its landing brings them again.
  if (stroke.earlyStars) level.after(*stroke.earlyStars, [this] { room.StarPartical(starsOverPlate); });
}

void Salad::clearBoard(Vegetable& vegetable) {
  // The address tells which vegetable is done, so the reference passed along since awaitStroke()
  // has to be to the member itself and not to a copy.
  const auto cleared = [this, &vegetable] { &vegetable == &cucumber ? bringTomato() : takeBoardAway(); };
  knife->after(1, sequence(rotateTo(0.3, -10), knifeExit(1.1)));
  vegetable.whole->after(1.3, sequence(jumpTo(0.5, {629, 120}, jumpHeight), hide(), cleared));
}

void Salad::bringTomato() {
  level.toolIN({tomato.whole}, 0.2);
  bringKnife({368, 166});
  level.after(1, [this] { awaitStroke(tomato, 0); });
}

void Salad::takeBoardAway() {
  sound().play("jump_once.mp3");
  level.toolOUT({choppingBoard}, shortly);
  level.after(1, [this] { offerPlate(); });
}

// The hand hint is given at once, and again after each release when the plate's rest is over.
void Salad::offerPlate() {
  const auto hintAgain = [this] { room.handoneway(cornerToMiddle); };
  room.handoneway(cornerToMiddle);
  platter.offer(targetRing, targetRing->position(), [this] { offerSlices(); },
                {.picked = [this] { targetRing->show(); },
                 .released = [this, hintAgain] { level.after(platter.plate.manner.restSeconds, hintAgain); }});
}

void Salad::offerSlices() {
  const auto offerTomatoes = [this] { tomato.plateSlices.offer([this] { endLevel(); }); };
  targetRing->hide();
  // Only the cucumber slices are offered now. Their callback offers the tomato slices 1.1 s later,
  // and the callback of those ends the level.
  cucumber.plateSlices.offer([this, offerTomatoes] { level.after(1.1, offerTomatoes); });
}

void Salad::endLevel() {
  level.after(1, [this] { level.toolOUT({&platter.plate}, shortly); });
  // The buttons wait 1.1 s inside ToolButtons::takeAway(), so they start to leave just after the
  // plate is sent off at 1 s.
  room.buttons.takeMealsAway();
  level.after(1.5, [this] { level.fullscrnpartical(); });
}

}  // namespace wrenfield::princess_care
