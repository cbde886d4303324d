/*
 * Builds the princess from layered sprites added back to front, and swaps those that depend on her
 * pose. A new pose is recorded at once but drawn one flight's time later, so that it coincides
 * with the arrival of what was sent to her.
 */
#include "scenes/nursery/photo_shoot/princess.h"

namespace wrenfield::photo_shoot {

Princess::Princess(Node& level)
    : body(level.add<Sprite>("boddy_1_photoShoot.png", {378, 445})),
      dress(level.add<Sprite>("dress_use_main_photoShoot.png", {378, 445})),
      hair(level.add<Sprite>("hair_front_photoShoot.png", {372, 435})),
      face(level.add<Sprite>("face_photoShoot.png", {376, 446})),
      prop(level.add<Sprite>("prop_use_3_photoShoot.png", {360, 556}, {.hidden = true})),
      upperBody(level.add<Sprite>("boddy_1_up_photoShoot.png", poses::holding.upperBody)),
      crown(level.add<Sprite>("crown_use_1_photoShoot.png", {387, 796}, {.hidden = true})),
      earrings(level.add<Sprite>("earring_use_1_photoShoot.png", {377, 710}, {.hidden = true})),
      necklace(level.add<Sprite>("necklace_use_1_photoShoot.png", {385, 654}, {.hidden = true})),
      bracelet(level.add<Sprite>("bracelet_use_1_photoShoot.png", poses::holding.wrist, {.hidden = true})) {}

void Princess::strike(const Pose& pose) {
  // The address is kept, so the pose must outlive her, as the constants in `poses` do. The
  // callback below works on its own copy.
  pose_ = &pose;
  // A worn bracelet is hidden until the arm has moved, and would otherwise hang at the old wrist.
  if (bracelet->isVisible()) bracelet->run(sequence(hide(), delay(flightSeconds), show()));
  body->after(flightSeconds, [this, pose] {
    body->setPicture(numbered("boddy_%d_photoShoot.png", pose.picture));
    upperBody->setPicture(numbered("boddy_%d_up_photoShoot.png", pose.picture));
    upperBody->setPosition(pose.upperBody);
    bracelet->setPosition(pose.wrist);
  });
}

}  // namespace wrenfield::photo_shoot
