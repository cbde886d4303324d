/*
 * Feeds finger and key events into the stage's input and checks what layers, buttons and scroll
 * lists make of them. Listener layers write their touch callbacks into one log that the fixture
 * owns, so a test compares the order of delivery and the coordinates at once. Events are put in
 * first, and a step or a wait then runs the frames that deal with them.
 */
#include "tests/support/bare_stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Touches : public BareStage {
 protected:
  class Listener : public Layer {
   public:
    Listener(std::string name, Listening how, std::vector<std::string>& log) : name(std::move(name)), log(log) {
      listen(how);
    }

    // The comma makes the result true after the note, which claims the touch so that its moves and
    // its end come here too.
    bool onTouchBegan(const Touch& touch) override { return note("began", touch), true; }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }

   private:
    // An entry reads previous>current, rounded, in the layer's own coordinates.
    void note(const std::string& what, const Touch& touch) {
      log.push_back(name + what + " " + std::to_string(std::lround(touch.previous.x)) + ">" +
                    std::to_string(std::lround(touch.point.x)));
    }

    std::string name;
    std::vector<std::string>& log;
  };

  Node* addListener(const std::string& name = "", Listening how = Listening::Swallowing, Look look = {}) {
    return scene->add(std::make_unique<Listener>(name, how, log), {}, look);
  }

  void tap(Vec2 point) {
    input.press(point);
    input.release();
    stage.step();
  }

  Input& input = stage.input;
  std::vector<std::string> log;
};

// Moves up to 30 merge into one, 10>30, and repeating 30 adds nothing. The move to 500 is held to
// the stage's edge at 100, and the cancel still delivers it before the end.
TEST_F(Touches, AFrameBringsOneMoveAtMostAndNoneForAStillFinger) {
  addListener();
  input.press({10, 10});
  for (int x = 11; x <= 30; ++x) input.move({x, 10});
  wait(0.1);
  input.move({30, 10});
  wait(0.1);
  input.move({500, 10});
  input.cancel();
  stage.step();
  EXPECT_THAT(log, ElementsAre("began 10>10", "moved 10>30", "moved 30>100", "ended 30>100"));
}

TEST_F(Touches, OtherFingersAreIgnoredUntilTheFirstLifts) {
  addListener();
  input.press({10, 10}, 1);
  input.press({20, 10}, 2);
  input.move({25, 10}, 2);
  input.release(2);
  input.release(1);
  input.press({40, 10}, 2);
  stage.step();
  EXPECT_THAT(log, ElementsAre("began 10>10", "ended 10>10", "began 40>40"));
}

TEST_F(Touches, GoByGlobalZThenBackwardsThroughTheDrawingOrderUntilSwallowed) {
  addListener("global ", Listening::PassingOn, {.globalZ = 1});
  addListener("never ");
  // Scaled by 0.5 about its centre at 50, this layer sees the press at 30 as (30 - 50) / 0.5 + 50
  // = 10.
  addListener("top ", Listening::PassingOn, {.z = 5, .scale = 0.5});
  addListener("swallower ");
  input.press({30, 50});
  stage.step();
  EXPECT_THAT(log, ElementsAre("global began 30>30", "top began 10>10", "swallower began 30>30"));
}

TEST_F(Touches, TheRestOfATouchDoesNotOutliveItsScene) {
  addListener();
  input.press({10, 10});
  stage.step();
  stage.replaceScene(std::make_unique<Scene>());
  input.move({20, 10});
  input.release();
  wait(0.1);
  EXPECT_THAT(log, ElementsAre("began 10>10"));
}

TEST_F(Touches, APauseEndsTheHeldTouchAsAReleaseAndIgnoresTheRestOfIt) {
  class Pausing : public Layer {
   public:
    Pausing() { listen(Listening::PassingOn); }
    // The qualifier is needed, as a plain stage would name the fixture's member, which a local
    // class cannot use.
    void onKeyReleased(Key) override { engine::stage().pause(); }
  };
  addListener();
  scene->add(std::make_unique<Pausing>());
  input.press({10, 10});
  input.move({20, 10});
  stage.step();
  input.releaseKey(Key::Back);
  input.move({30, 10});
  stage.step();
  input.move({35, 10});
  input.release();
  stage.step();

  stage.resume();
  input.press({40, 10});
  stage.step();
  input.releaseKey(Key::Back);
  input.move({45, 10});
  input.release();
  // This press follows the pause within one frame. Only the touch held at the pause is cut short,
  // so a new one is delivered even while paused.
  input.press({60, 10});
  stage.step();
  input.release();
  stage.step();
  EXPECT_THAT(log, ElementsAre("began 10>10", "moved 10>20", "ended 10>20", "began 40>40", "ended 40>40",
                               "began 60>60", "ended 60>60"));
}

TEST_F(Touches, AButtonWorksWhilePausedButNotWhileHiddenOrClippedAway) {
  auto* list = scene->add(std::make_unique<ScrollList>(Size{40, 20}, 80));
  // The button spans 30 to 50 but the list shows only up to 40, so 35 hits it and 45 falls on the
  // part cut off.
  auto* button = list->strip().add<Button>("red.png", {40, 10});
  int presses = 0;
  button->onPressed = [&] { ++presses; };
  stage.pause();
  tap({35, 10});
  tap({45, 10});
  button->hide();
  tap({35, 10});
  EXPECT_EQ(presses, 1);
}

TEST_F(Touches, AScrollListFollowsTheFingerAndBouncesBackFromItsEnd) {
  auto* list = scene->add(std::make_unique<ScrollList>(Size{100, 20}, 130));
  input.press({90, 10});
  input.move({10, 10});
  stage.step();
  EXPECT_EQ(list->strip().position().x, -80);
  input.release();
  wait(1);
  // The strip may rest no further left than 100 - 130 = -30, though the finger could pull it to
  // -80.
  EXPECT_EQ(list->strip().position().x, -30);
}

}  // namespace
}  // namespace engine
