/*
 * Checks actions and timers by running a bare stage for a set time and comparing the nodes with
 * values worked out by hand. A frame lasts a sixtieth of a second, so many durations here end
 * between two frames on purpose. The later tests cover the order of callbacks, changes made from
 * inside a callback, and what a scene change, a pause or stopActions does to pending work.
 */
#include "tests/support/bare_stage.h"

namespace engine {
namespace {

using Actions = BareStage;
using Timers = BareStage;

// The comparisons are exact, so an action must set its end value rather than add up steps that
// leave a rounding error. A duration of 0 must not divide by zero, and the node is hidden to show
// that actions run all the same.
TEST_F(Actions, EndExactlyOnTheirEndValueWhateverTheEasingAndDuration) {
  for (const Ease ease : {Ease::None, Ease::BackIn, Ease::BackOut, Ease::BackInOut, Ease::ElasticIn,
                          Ease::ElasticOut, Ease::ElasticInOut}) {
    for (const double seconds : {0.0, 0.0001, 0.37}) {
      Node* node = addNode();
      node->setPosition({0.1, 0.7});
      node->hide();
      node->run(together(jumpTo(seconds, {33.3, -7.7}, 40, 3, ease), scaleTo(seconds, 0.9, ease),
                         fadeTo(seconds, 253, ease), rotateTo(seconds, 95, ease)));
      wait(0.4);
      EXPECT_EQ(node->position(), Vec2(33.3, -7.7));
      EXPECT_EQ(node->scale(), Vec2(0.9, 0.9));
      EXPECT_EQ(node->opacity(), 253);
      EXPECT_EQ(node->rotation(), 95);
      EXPECT_TRUE(node->isIdle());
    }
  }
}

TEST(Easing, OvershootsOnTheNamedSide) {
  EXPECT_LT(eased(Ease::BackIn, 0.2), 0);
  EXPECT_GT(eased(Ease::BackOut, 0.8), 1);
  EXPECT_LT(eased(Ease::BackInOut, 0.1), 0);
  EXPECT_GT(eased(Ease::BackInOut, 0.9), 1);
  EXPECT_GT(eased(Ease::ElasticOut, 0.15), 1);
}

// Halfway the move has given 50 across, and the jump 5 of its rise plus its full height of 50.
// After the node is placed at (1000, 55), the second half adds 50 across and 5 up and takes the
// height of 50 away again, which gives (1050, 10).
TEST_F(Actions, MovesJumpsAndTurnsAddUpAlsoAfterBeingPlaced) {
  Node* node = addNode();
  node->run(moveTo(1, {100, 0}));
  node->run(jumpBy(1, {0, 10}, 50));
  node->run(rotateBy(1, 90));
  node->run(rotateBy(1, 10));
  wait(0.5);
  EXPECT_THAT(node->position(), IsNear(50, 55));
  node->setPosition({1000, 55});
  wait(0.5);
  EXPECT_THAT(node->position(), IsNear(1050, 10));
  EXPECT_NEAR(node->rotation(), 100, 1e-9);
}

TEST_F(Actions, TheNewestScaleOrFadeWins) {
  Node* node = addNode();
  node->run(together(scaleTo(1, 5), fadeTo(1, 0)));
  node->run(together(scaleTo(1, 2), fadeTo(1, 200)));
  wait(1);
  EXPECT_EQ(node->scale().x, 2);
  EXPECT_EQ(node->opacity(), 200);
}

// The start is first brought within one turn, and a difference beyond 180 either way is then
// changed by 360. From 360 to 720 thus starts at 0 and turns by 720 - 360 = 360, with 180 at the
// half. From 350 to 10 turns by -340 + 360 = 20, with 360 at the half.
TEST_F(Actions, RotateToCorrectsByOneTurnAtMost) {
  const struct {
    double from, to, halfway;
  } cases[] = {{0, 720, 180}, {360, 720, 180}, {0, 270, -45}, {350, 10, 360}, {120, 0, 60}};
  for (const auto& [from, to, halfway] : cases) {
    Node* node = addNode();
    node->setRotation(from);
    node->run(rotateTo(1, to));
    wait(0.5);
    EXPECT_NEAR(node->rotation(), halfway, 1e-9) << from << " to " << to;
  }
}

TEST_F(Actions, ARepeatStartsEachPassFromWhereTheNodeIs) {
  Node* node = addNode();
  int frames = 0;
  // Passes that began from the first starting point would end at 10, not 30. A pass of 0.11
  // seconds also ends between frames.
  node->run(repeat(3, moveBy(0.11, {10, 0})));
  // A loop that takes no time must still yield after one pass, so it counts the 60 frames of the
  // second.
  node->run(forever([&] { ++frames; }));
  wait(1);
  EXPECT_THAT(node->position(), IsNear(30, 0));
  EXPECT_NEAR(frames, 60, 1);
}

// All six letters fall within a single step. Of those due at 0.009, 'c' was started first, then
// the timer's 'd', then 'e'. The timer was made before them all, so what counts is when it was
// set.
TEST_F(Actions, CallbacksFireInTimeOrderWithinAFrameAndTiesInTheOrderStarted) {
  std::string order;
  const auto note = [&](char letter) { return [&order, letter] { order += letter; }; };
  Timer timer(*scene, note('d'));
  addNode()->after(0.009, note('c'));
  timer.once(0.009);
  addNode()->after(0.009, sequence(note('e'), note('f')));
  addNode()->after(0.002, sequence(note('a'), delay(0.002), note('b')));
  stage.step();
  EXPECT_EQ(order, "abcdef");
}

TEST_F(Actions, ACallbackMayStopItsOwnNodeAndStartAnew) {
  Node* node = addNode();
  const auto restart = [&] {
    node->stopActions();
    node->run(moveBy(1, {10, 0}));
  };
  // The node ends hidden and 10 across, with none of the 99 up: the old loop's move never starts,
  // and the loop does not come round to restart again.
  node->run(forever(delay(0.1), restart, hide(), moveBy(0.1, {0, 99})));
  EXPECT_EQ(node->runningActions(), 1);
  wait(2);
  EXPECT_FALSE(node->isVisible());
  EXPECT_THAT(node->position(), IsNear(10, 0));
  EXPECT_TRUE(node->isIdle());
}

TEST_F(Actions, AnAnimationChangesTheSizeAndKeepsItsLastPicture) {
  writeAsset("dot.png", Image{1, 1, {red}}.toPng());
  auto* sprite = scene->add<Sprite>("red.png", {5, 5}, {.scale = 2});
  // The 0.3 seconds are for each picture, as the first still shows at 0.25. The last one is a
  // single pixel, which at scale 2 makes a 2 by 2 box around (5, 5).
  sprite->run(animate({"green.png", "dot.png"}, 0.3));
  wait(0.25);
  EXPECT_EQ(sprite->file(), "green.png");
  wait(1);
  EXPECT_EQ(sprite->box(), (Rect{{4, 4}, {2, 2}}));
}

TEST_F(Actions, BeginWithTheirSceneStandStillInAPauseAndEndWithIt) {
  int fired = 0;
  // Due just after the scene is replaced, so a count of 100 or more would show that it outlived
  // its scene.
  scene->after(1.01, [&] { fired += 100; });
  auto next = std::make_unique<Scene>();
  next->after(0.5, [&] { ++fired; });
  wait(1);
  stage.replaceScene(std::move(next));
  // The replacement waits for a later step, so the old scene is still current here.
  EXPECT_EQ(stage.scene(), scene);

  wait(0.4);
  stage.pause();
  wait(5);
  EXPECT_EQ(fired, 0);
  stage.resume();
  wait(0.1);
  EXPECT_EQ(fired, 1);
}

TEST_F(Timers, HoldOnePendingCallAndOutlastStopActions) {
  int calls = 0;
  Timer timer(*scene, [&] { ++calls; });
  timer.once(0.5);
  // Setting the timer again replaces the call due at 0.5, which leaves one call at 0.7.
  timer.once(0.7);
  scene->stopActions();
  EXPECT_TRUE(scene->isIdle());
  wait(2);
  EXPECT_EQ(calls, 1);
}

// An interval far shorter than a frame could otherwise fire without end inside one step. Five
// frames therefore give five calls to each timer, and the repeating one cancels itself at its
// seventh.
TEST_F(Timers, FireAtMostOnceAFrameAndMayRenewOrCancelThemselves) {
  int renewals = 0;
  int repeats = 0;
  Timer renewing(*scene, [&] { ++renewals, renewing.once(0); });
  Timer repeating(*scene, [&] { ++repeats == 7 ? repeating.cancel() : repeating.every(1e-9); });
  renewing.once(0);
  repeating.every(1e-9);
  wait(5.0 / 60);
  EXPECT_EQ(renewals, 5);
  EXPECT_EQ(repeats, 5);
  wait(1);
  EXPECT_EQ(repeats, 7);
}

}  // namespace
}  // namespace engine
