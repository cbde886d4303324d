/*
 * Lets the player bring the stick to the corner, then draws the glue by itself. While the stick is
 * dragged, a hidden probe near the finger is tested against a hidden target; a hit calls apply(),
 * which takes the stick from the player and runs it and the two lines on matching times, while
 * `applied` already lets the level go on.
 */
#include "scenes/crafts/card/glue.h"

namespace wrenfield::card {
namespace {

constexpr Vec2 stickPlace{707, 141};
constexpr Vec2 tipFromFinger{30, 30};
constexpr HintPath stickHint{{700, 86}, {237, 797}};
constexpr Vec2 wayOut{459, 407};

/// `start` is the corner of the picture where the stick sets off, as shares of its size.
Bar* addLine(Level& level, const char* file, Vec2 place, Vec2 start) {
  auto* line = level.add<Bar>(file, place, {.globalZ = 10});
  line->setGrowth(start, {1, 1});
  return line;
}

}  // namespace

Glue::Glue(Desk& desk)
    : desk(desk),
      level(desk.level),
      glueLine1(addLine(level, "glue1.png", {280, 754}, {0, 1})),
      glueLine2(addLine(level, "glue2.png", {506, 742}, {0, 0})),
      glueStick(level, level.addWaiting("useStick.png", stickPlace, {.globalZ = 11})),
      dropTarget(level.add<Sprite>("round_indicator_vosk.png", {200, 830}, {.hidden = true})),
      hitProbe(level.add<Sprite>("CloseNormal.png", offStage, {.hidden = true})) {}

void Glue::bring(Callback applied) {
  desk.toolIN(glueStick, stickHint,
              {.picked = [this] { clip.loopPaused("taka_levena.mp3"); },
               .dragged =
                   [this, applied](Vec2 finger) {
                     // The probe marks the tip: a finger at {170, 800} puts it at {200, 830},
                     // right on the target.
                     hitProbe->setPosition(finger + tipFromFinger);
                     if (!hitProbe->overlaps(*dropTarget)) return;
                     apply();
                     applied();
                   },
               .released = [this] { clip.stop(); }});
}

void Glue::apply() {
  glueStick.withdraw();
  // The loop was made ready, paused, when the stick was picked up.
  clip.resume();
  level.after(1, [this] { clip.stop(); });
  glueStick.inHand->setPosition({154.8, 789.6});
  // The first two legs take 1 s each, as long as a line takes to fill: down to the middle with the
  // first line, then up to the right with the second.
  glueStick.inHand->run(sequence(moveTo(1, {364.8, 611.2}), moveTo(1, {561.6, 798.6}), moveTo(0.5, wayOut),
                                 moveTo(0.5, wayOut + inTheWings, Ease::BackIn)));
  glueLine1->run(fillTo(1, 100));
  glueLine2->after(1, fillTo(1, 100));
}

}  // namespace wrenfield::card
