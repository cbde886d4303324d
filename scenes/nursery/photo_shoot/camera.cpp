#include "scenes/nursery/photo_shoot/camera.h"

#include "engine/render/snapshot.h"

namespace wrenfield::photo_shoot {

Camera::Camera(Node& level, const Princess& princess)
    : level(level),
      princess(princess),
      button(level.add<Sprite>("thumb_6_photoShoot.png", {55, 141}, {.scale = 0})),
      frame(level.add<Sprite>("frame_S.png", {377, 504}, {.z = 3, .opacity = 0})) {
  addCopy("photoshoot_view_bg.png", {373, 515})->setScale({0.6, 0.7});
  addCopy("photoshoot_view_bg_light_1.png", screenCentre);
  addCopy(princess.body);
  addCopy(princess.dress);
  addCopy(princess.hair);
  addCopy(princess.necklace, {386, 706});
  addCopy(princess.face);
  addCopy(princess.prop, {372, 614});
  addCopy(princess.upperBody);
  addCopy(princess.crown, {396, 824});
  addCopy(princess.earrings, {386, 747});
  braceletCopy = addCopy(princess.bracelet);
}

Sprite* Camera::addCopy(const std::string& picture, Vec2 place, const Sprite* original) {
  copies.push_back({level.add<Sprite>(picture, place, {.z = 2, .scale = 0.9, .hidden = true}), original});
  return copies.back().sprite;
}

Sprite* Camera::addCopy(const Sprite* original, Vec2 place) {
  return addCopy(original->file(), place, original);
}

void Camera::lockFor(double seconds) {
  lock.cancel();
  lock.once(seconds);
}

void Camera::answerTouch(Vec2 point) {
  if (!lock.pending() && button->contains(point)) takeSnapshot();
}

void Camera::takeSnapshot() {
  sound().play("camera3.mp3");
  lockFor(1.5);
  frame->run(sequence(fadeIn(0.2), delay(1), fadeOut(0.2)));

  braceletCopy->setPosition(princess.pose().wristInPhoto);
  std::vector<const Node*> photo;
  for (const auto& [sprite, original] : copies) {
    if (original && !original->isVisible()) continue;
    if (original) sprite->setPicture(original->file());
    sprite->after(0.2, sequence(show(), delay(1), hide()));
    photo.push_back(sprite);
  }
  saveSnapshot("snapshot.png", frame->box(), photo);
}

}  // namespace wrenfield::photo_shoot
