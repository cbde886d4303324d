/*
 * Runs two steps: an oxygen mask held to her face, then a towel rubbed over the drop on her brow.
 * The steps share `sweatDrop`, which `putMaskOn` sets moving and `rubBrow` wipes away, so
 * breathing has to come before drying. Both tools' clips wait paused from the pick until the tool
 * does its work.
 */
#include "scenes/princess/hospital/mask_and_towel.h"

#include "scenes/common/reach.h"
#include "scenes/common/rubbing.h"

namespace wrenfield::hospital {
namespace {

constexpr HintPath trayToNose{{190, 118}, {466, 624}};
constexpr HintPath trayToBrow{{190, 118}, {467, 732}};
constexpr Vec2 maskTip{33, -1};
// Further left, the end of the hose would come on screen.
constexpr Reach maskReach{.left = {207, 209}};

}  // namespace

MaskAndTowel::MaskAndTowel(Ward& ward)
    : ward(ward),
      level(ward.level),
      steamParticle(
          level.add<Emitter>("steamaprticle.plist", {434, 585}, {.z = 1, .scale = 0.3, .hidden = true})),
      mask(
          ward.addTool("oxygion_mask_thumb_princess.png", "oxygion_mask_use_princess.png", {.anchor = {0, 1}})),
      sweatDrop(level.add<Sprite>("watter_drop_princess.png", {428, 696}, {.hidden = true})),
      towel(ward.addTool("towel_thumb_princess.png", "towel_use_princess.png")),
      progressBar(level, {49, 530}, {.z = 2, .hidden = true}) {}

Step MaskAndTowel::breathing() {
  Step step = ward.carrying(mask, trayToNose,
                            {.clip = "A_Breathing.mp3", .dragged = [this](Vec2 finger) { carryMask(finger); }});
  // `putMaskOn` does not fly the mask back, so it is still on her face when the step ends and has
  // to be hidden here.
  step.back = [this] {
    ward.toolTray.takeAway();
    mask.inHand->stopActions();
    mask.inHand->hide();
  };
  return step;
}

void MaskAndTowel::carryMask(Vec2 finger) {
  maskReach.hold(*mask.inHand);
  // The test uses the finger, not the mask's held position, so the reach limits only the picture.
  if (level.probeAt(finger + maskTip).box().intersects(dropSquare({433, 609}))) putMaskOn();
}

void MaskAndTowel::putMaskOn() {
  steamParticle->show();
  level.workClip.resume();
  ward.snap(mask, {382, 634});
  mask.inHand->run(pulse(1.05, 3));
  // One round takes 3 s: 2 s sliding in sight and 1 s returning unseen.
  sweatDrop->run(forever(show(), moveTo(2, {436, 687}), hide(), moveTo(1, {437, 699})));
  level.after(2.5, [this] {
    level.workClip.stop();
    steamParticle->hide();
  });
  level.celebrate(herCheek, 2.5);
  level.steps.finish(3.2);
}

Step MaskAndTowel::drying() {
  return ward.carrying(towel, trayToBrow,
                       {.clip = "ZR_cotton_rub.mp3",
                        .picked = [this] { progressBar.frame().show(); },
                        .dragged = [this](Vec2) { rubBrow(); }});
}

void MaskAndTowel::rubBrow() {
  const Stroke stroke = rubAway(*sweatDrop, *towel.inHand);
  if (stroke == Stroke::Missed) return;
  level.workClip.resume();
  progressBar.add(0.4);
  if (stroke != Stroke::Finished) return;

  level.workClip.stop();
  // Strokes add 0.4 each, but `rubAway` decides when the drop is gone, so the bar is filled here
  // whatever it has reached.
  progressBar.fill();
  progressBar.frame().after(1, hide());
  towel.withdraw();
  towel.flyBack(0.5);
  level.celebrate(herWaist, 0);
  level.steps.finish(1.5);
}

}  // namespace wrenfield::hospital
