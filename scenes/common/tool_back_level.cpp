/*
 * Turns what the player does with a tool, or a tap on a target, into the next step of a level.
 * Both offerDrop() and offerRub() build a ToolUse and hand it to offer(), which wraps it with the
 * hand hint; the caller's callback then carries the level on. Tools and targets are kept by
 * reference or pointer, so they must outlive the offer.
 */
#include "scenes/common/tool_back_level.h"

namespace wrenfield {
namespace {

constexpr double percentPerStroke = 0.4081;

}  // namespace

ToolBackLevel::ToolBackLevel(const char* arrowPicture, int hintZ)
    : Level({"button_touch.mp3", "tool_back_to_place.mp3"}),
      steps(*this, {"plate_Come.mp3", 0.6}, {"plate_Come.mp3", 0.4},
            [this] { ViewCompleteParticle(bursts::cheer); }),
      hand(*this, "hand_pointer_Vosk.png", {.z = hintZ}),
      arrow(*this, arrowPicture, hintZ),
      arrowPicture(arrowPicture),
      hintZ(hintZ) {
  preloadPraise(praise::usual);
}

void ToolBackLevel::offer(Tool& tool, HintPath hint, double hintWait, ToolUse use) {
  offerWithHint(tool, {hand, hint}, hintWait, std::move(use));
}

void ToolBackLevel::offerDrop(Tool& tool, HintPath hint, double hintWait, const Node* target,
                              Callback dropped) {
  const auto isOver = [&tool, target](Vec2) { return tool.overlaps(*target); };
  offer(tool, hint, hintWait, dropWhen(tool, isOver, std::move(dropped)));
}

void ToolBackLevel::offerRub(Tool& tool, Rub rub) {
  const auto picked = [this, rub] {
    rubClip.loopPaused("QF_towel_rub.mp3");
    rub.bar.slideIn(rub.barPlace);
  };
  const auto dragged = [this, &tool, rub](Vec2) {
    const Stroke stroke = rub.stroke();
    // Leaves before resume(), so a miss neither starts the clip nor moves the bar.
    if (stroke == Stroke::Missed) return;
    rubClip.resume();
    rub.bar.add(percentPerStroke);
    if (stroke == Stroke::Finished) {
      // 245 strokes add 245 * 0.4081 = 99.98, just short of 100, so the last bit comes from here.
      rub.bar.fill();
      GenralParticleSmall(rub.part->position());
      praiseAfter(0.1);
    }
    if (!rub.bar.isFull()) return;

    rubClip.stop();
    tool.withdraw();
    tool.flyBack();
    rub.finished();
  };
  offer(tool, rub.hint, rub.hintWait, {picked, dragged, [this] { rubClip.stop(); }});
}

void ToolBackLevel::askForTap(const Node* target, Vec2 spot, double arrowWait, Callback tapped) {
  arrow.ArrowCome(spot, arrowWait);
  awaitTap(target, [this, tapped] {
    // Hidden before the callback, which may itself ask for a tap and put the arrow elsewhere.
    arrow.ArrowHide();
    tapped();
  });
}

void switchMood(Skeleton& baby, const std::string& mood) {
  baby.reset();
  baby.play(1, mood);
}

// The hop has no offset, so it ends where it began; `filled` runs about 1 s in, after the hop and
// the tilt.
Action dip(Callback filled) {
  return sequence(jumpBy(0.5, {0, 0}, 20), rotateTo(0.5, 10),
                  playClip("dallan_garden_shovel_hit_after_covering_sand.mp3"), std::move(filled),
                  rotateTo(0.5, 0));
}

}  // namespace wrenfield
