/*
 * Carries out what tools, hints and bursts have in common across a level's steps. `offer` wraps a
 * step's callbacks in the usual behaviour: the pick hides the hand and readies the clip, and the
 * release stops it and sends the tool back. The last step leads to `applaud`, which brings in the
 * next button.
 */
#include "scenes/princess/on_touches_level.h"

#include <utility>

#include "scenes/common/praise.h"

namespace wrenfield {
namespace {

constexpr StepClip whoosh{"whoosh.mp3", 0};
// A tool that has done its work flies home in silence, so `offer` plays the clip of an early release.
constexpr ToolManner toolsOfTheTray{"touch_.mp3", nullptr};

}  // namespace

OnTouchesLevel::OnTouchesLevel(Vec2 nextButtonPlace)
    : Level(toolsOfTheTray),
      steps(*this, whoosh, whoosh, [this] { applaud(); }),
      hand(*this, "hand_pointer_princess.png", {.z = 10, .scale = 0.7}),
      nextButtonPlace(nextButtonPlace),
      hitProbe(add<Sprite>("CloseNormal.png", farAway, {.z = 10, .hidden = true})) {
  preloadPraise(praise::gentle);
  // The derived level is not built yet at this point, so the first step must not come at once.
  steps.start(0.2);
}

void OnTouchesLevel::offer(Tool& tool, Handling handling) {
  const auto picked = [this, handling] {
    hand.HandHide();
    if (handling.clip) workClip.loopPaused(handling.clip);
    if (handling.picked) handling.picked();
  };
  const auto released = [this, &tool, handling] {
    sound().play("tool_fly_back copy.mp3");
    workClip.stop();
    // The home is read at release, so a `picked` callback can still move it, as `Medicines` does.
    flyBackTo(tool, handling.returnPlace.value_or(tool.pickupPoint), handling.returnEase, 0, handling.landed);
    if (handling.hint) showHint(*handling.hint);
    if (handling.released) handling.released();
  };
  tool.offer({picked, handling.dragged, released});
  if (handling.hint) showHint(*handling.hint);
}

Sprite& OnTouchesLevel::probeAt(Vec2 tip, double scale) {
  // One sprite serves all calls, so use the result before asking for the next.
  hitProbe->setPosition(tip);
  hitProbe->setScale(scale);
  return *hitProbe;
}

void OnTouchesLevel::celebrate(Vec2 place, double wait) {
  after(wait, [this, place] {
    GenralParticleLarge(place);
    randomSound();
  });
}

void OnTouchesLevel::applaud() {
  ViewCompleteParticle(bursts::applause);
  panel().Enter_Next_Btn(nextButtonPlace);
}

void randomSound() { randomSound(praise::gentle); }

void flyBackTo(Tool& tool, Vec2 place, Ease ease, double wait, Callback landed) {
  // The tool's home and ease are replaced for this one call and restored at once, so `flyBack` has
  // to read both before it returns.
  const Vec2 home = std::exchange(tool.pickupPoint, place);
  const Ease usualEase = std::exchange(tool.manner.flyBackEase, ease);
  tool.flyBack(wait, std::move(landed));
  tool.pickupPoint = home;
  tool.manner.flyBackEase = usualEase;
}

}  // namespace wrenfield
