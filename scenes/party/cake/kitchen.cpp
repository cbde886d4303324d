/*
 * Gives the tools of the cake a common way in, use and way out. stepOf() packs the slide in, the
 * offer and the slide out into a Step, and the tool's own code later ends it with finishStep().
 * Ingredients wait 500 to the left of their places and come in by wayIn; the bowl waits as far to
 * the right.
 */
#include "scenes/party/cake/kitchen.h"

namespace wrenfield::cake {
namespace {

Layer* addKitchenLayer(Node& level) {
  auto* layer = level.add(std::make_unique<Layer>(), {}, {.hidden = true});
  // Has the z of the bowl's back but is added before it, so it stays behind the bowl and behind a
  // dipped beater too.
  layer->add<Sprite>("cake_making_view_bg_cake.png", screenCentre, {.z = Bowl::backZ});
  return layer;
}

Sprite* addSyrupDrop(Node& kitchen) {
  return kitchen.add<Sprite>("syrup_drop_cake.png", {544, 501}, {.hidden = true});
}

}  // namespace

// The flour and the puddles start at scale 0, so that they can grow as they are poured; the egg
// and the batter are hidden until they are shown whole.
Bowl::Bowl(Node& kitchen)
    : back(kitchen.add<Sprite>("bowel_back_cake.png", bowlPlace + wayIn, {.z = backZ})),
      flour(kitchen.add<Sprite>("bowel_flour_cake.png", {525, 405}, {.scale = 0})),
      sugar(kitchen.add<Sprite>("bowl_sugar_cake.png", {525, 437}, {.scale = 0})),
      water(kitchen.add<Sprite>("bowl_water_cake.png", {525, 425}, {.scale = 0})),
      milk(kitchen.add<Sprite>("bowl_milk_1_cake.png", {525, 422}, {.scale = 0})),
      egg(kitchen.add<Sprite>("bowl_egg_cake.png", {525, 422}, {.hidden = true})),
      batter(kitchen.add<Sprite>("boel_ani_1_cake.png", {524, 422}, {.hidden = true})),
      syrupDrops{addSyrupDrop(kitchen), addSyrupDrop(kitchen), addSyrupDrop(kitchen)},
      front(kitchen.add<Sprite>("bowel_front_cake.png", bowlPlace + wayIn)) {}

// The bowl adds its sprites to the layer, so the layer has to stay declared before it in the
// header.
Kitchen::Kitchen(DecoLevel& level)
    : level(level),
      layer(addKitchenLayer(level)),
      bowl(*layer),
      steps(level, {"tool_come.mp3", 0}, {"tool_back.mp3", 0}, [] {}),
      hitProbe(level.add<Sprite>("CloseNormal.png", {523, 563}, {.hidden = true})),
      dropTarget(level.add<Sprite>("CloseNormal.png", {525, 460}, {.hidden = true})) {
  dropTarget->setScale({5, 3});
}

Sprite* Kitchen::addWaiting(const std::string& file, Vec2 place) {
  return layer->add<Sprite>(file, place - wayIn);
}

Sprite* Kitchen::addParked(const std::string& file, double rotation) {
  return layer->add<Sprite>(file, offStage, {.rotation = rotation, .hidden = true});
}

// The tool is captured by reference and has to outlive the step, while the use and the stand are
// copied. With the default place, things slide from x -325 to 175.
Step Kitchen::stepOf(Tool& tool, ToolUse use, std::vector<Sprite*> stand, double comeWait) {
  const auto come = [this, &tool, use, stand, comeWait] {
    for (Sprite* piece : stand) piece->after(comeWait, moveBy(1, wayIn));
    tool.travelTo(tool.pickupPoint + wayIn, sequence(delay(comeWait), moveBy(1, wayIn)));
    // The slide takes 1 s, so the offer is due one second after the wait.
    offer(tool, counterToBowl, comeWait + 1, use);
  };
  const auto back = [&tool, stand] {
    for (Sprite* piece : stand) piece->run(moveBy(0.5, -wayIn));
    tool.travelTo(tool.pickupPoint - wayIn, moveBy(0.5, -wayIn));
  };
  return {.come = come, .back = back, .pause = 0.7};
}

void Kitchen::offer(Tool& tool, HintPath hint, double wait, ToolUse use) {
  offerWithHint(tool, {level.hand, hint, ToolHint::GivesWay::AtPick, [this] { level.hideHand(); }}, wait,
                std::move(use));
  // The lock outlasts the arrival by 0.1 s, so that a tool is not picked while it still slides.
  level.lockFor(wait + 0.1);
}

ToolUse Kitchen::dropping(Tool& tool, Vec2 tip, Callback dropped) {
  const auto isOver = [this, tip](Vec2 finger) { return isOverBowl(finger + tip); };
  return dropWhen(tool, isOver, std::move(dropped));
}

// The point is tested by moving a hidden sprite there, so the size of the probe counts as well,
// and its position means nothing between calls.
bool Kitchen::isOverBowl(Vec2 point) {
  hitProbe->setPosition(point);
  return hitProbe->overlaps(*dropTarget);
}

void Kitchen::playPouring(const char* clip, double wait, double seconds) {
  level.after(wait, [clip] { sound().loop(clip); });
  level.after(wait + seconds, [] { sound().stopEffects(); });
}

void Kitchen::finishStep(double wait) {
  level.toolComplete(wait);
  steps.finish(wait + 0.2);
}

}  // namespace wrenfield::cake
