/*
 * Builds the title screen from sprites that animate themselves, so that after construction only
 * touches need handling. Play's own animation unlocks it through a callback placed between its
 * entrance and its endless pulse. A touch goes to the advertising button first, and otherwise to
 * Play, which leads to the map.
 */
#include "shell/title_screen.h"

#include "shell/banner_fit.h"
#include "shell/level_map.h"
#include "shell/murrelet.h"

namespace wrenfield {
namespace {

// The negative height makes the jump a dip of 10 that ends where it began, in step with the
// scaling.
Action dipTo(double scale) { return together(scaleTo(1, scale), jumpBy(1, {0, 0}, -10)); }

// The closed eyes are a child of the figure, so they follow its pulse. They stay hidden for
// `secondsOpen` and then show for 1 second.
void addBlink(Node& figure, const std::string& file, Vec2 eyes, double secondsOpen) {
  figure.add<Sprite>(file, eyes, {.hidden = true})->run(forever(delay(secondsOpen), show(), delay(1), hide()));
}

}  // namespace

mainScreen::mainScreen() {
  add<Sprite>("bg_Vosk_mainScreen.png", screenCentre);
  addTitle();
  addPlay();
  moreGames = add<Sprite>("more-games_Vosk.png", {700, 964});
  moreGames->run(pulse(0.9));
  addCast();
  listen(Listening::Swallowing);
  viewScale(*this);
}

void mainScreen::addTitle() {
  auto* title = add<Sprite>("title_Vosk.png", {257, 828}, {.anchor = {0, 0.5}});
  // With no width and its anchor on the left edge, the title unrolls to the right.
  title->setScale({0, 1});
  title->run(
      sequence(delay(0.5), scaleTo(2, 1), forever(dipTo(0.9), rotateBy(0.5, 5), dipTo(1), rotateBy(0.5, -5))));
}

void mainScreen::addPlay() {
  play = add<Sprite>("ply_btn_Vosk.png", {511, 605}, {.scale = 0});
  // The lock lifts after 2.5 seconds: 1 of waiting and 1.5 of growth, which outlasts the 1 second
  // spin.
  play->run(sequence(
      delay(1), together(scaleTo(1.5, 1), rotateBy(1, 360)), [this] { playLocked = false; },
      forever(scaleTo(0.5, 0.9, Ease::ElasticIn), scaleTo(0.5, 1, Ease::ElasticOut))));
}

void mainScreen::addCast() {
  auto* princess = add<Sprite>("princess_Vosk.png", {201, 89}, {.anchor = {0.5, 0.1}});
  princess->run(pulse(0.99, 1.5));
  addBlink(*princess, "princess_eye_blink_Vosk.png", {275.69928, 723.040771}, 2.5);

  auto* cart = add<Sprite>("baby_cart_Vosk.png", {530, 265});
  addBlink(*cart, "baby_eye_blink_Vosk.png", {224.199127, 384.007111}, 1.5);
}

bool mainScreen::onTouchBegan(const Touch& touch) {
  if (moreGames->contains(touch.point)) {
    sound().play("bring2.mp3");
    Murrelet::showMoreApps();
  } else if (play->contains(touch.point) && !playLocked) {
    sound().play("bring2.mp3");
    stage().replaceScene(levelScreen::createScene());
  }
  return true;
}

}  // namespace wrenfield
