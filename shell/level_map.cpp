/*
 * Shows the levels a page at a time and opens the one that is tapped. The level buttons and arrows
 * start at one entry point with no size, and bringIn sends those of a page to their places one
 * after another. It sets the touch lock, which its last callback lifts; turnPage clears the shown
 * page before it calls bringIn for the other. Opening a level sets the lock again until the new
 * scene takes over.
 */
#include "shell/level_map.h"

#include "shell/banner_fit.h"
#include "shell/game_state.h"
#include "shell/murrelet.h"

namespace wrenfield {
namespace {

constexpr Vec2 entryPoint{386, 515};
constexpr Vec2 parking{510, 375};
constexpr Vec2 arrowPlace{694, 66};
constexpr Vec2 buttonPlaces[levelCount] = {
    {381, 515}, {137, 767}, {134, 444}, {266, 175}, {523, 175}, {639, 450}, {637, 774}, {387, 842},
    {382, 551}, {140, 762}, {130, 439}, {290, 190}, {543, 190}, {667, 452}, {633, 769},
};
constexpr double secondsBetweenArrivals = 0.5;
constexpr int crossFadingLevel = 3;

// The hop has no travel of its own: it adds an arc 200 high to the straight move, while the node
// makes two full turns and grows to full size.
Action arrival(Node& node, Vec2 place) {
  const auto leap = [&node] {
    sound().play("pop.mp3");
    node.setZ(10);
  };
  return together(leap, jumpBy(0.5, {0, 0}, 200), rotateBy(0.5, 720), moveTo(0.5, place), scaleTo(0.5, 1));
}

}  // namespace

levelScreen::levelScreen() {
  BathAndMassageViewManage = BabyBathView::Bath;
  add<Sprite>("level_bg.png", screenCentre);
  moreGames = add<Sprite>("more-games.png", {68, 61});
  for (int level = 1; level <= levelCount; ++level) {
    buttons[level - 1] =
        add<Sprite>("baby_showerlevel_" + std::to_string(level) + ".png", entryPoint, {.scale = 0});
  }
  firstPage.arrow = add<Sprite>("next.png", entryPoint, {.scale = 0});
  secondPage.arrow = add<Sprite>("back.png", entryPoint, {.hidden = true});
  bringIn(firstPage);

  sound().preload("pop.mp3");
  sound().preload("touch_obj.mp3");
  listen(Listening::Swallowing);
  viewScale(*this);
}

void levelScreen::bringIn(Page& page) {
  shown = &page;
  touchLock = true;
  // The first page's buttons set off at 0.5 to 4 seconds and its arrow at 4.5, so touches are let
  // in at 5 seconds. The second page has one button fewer and is ready half a second sooner.
  double wait = secondsBetweenArrivals;
  for (int level = page.firstLevel; level <= page.lastLevel; ++level, wait += secondsBetweenArrivals) {
    button(level)->after(wait, sequence(arrival(*button(level), buttonPlaces[level - 1]), pulse(0.9, 1)));
  }

  page.arrow->setPosition(entryPoint);
  page.arrow->setScale(0);
  page.arrow->show();
  page.arrow->after(wait, sequence(arrival(*page.arrow, arrowPlace), [this] {
                      button(shown->lastLevel)->run(pulse(0.9, 1));
                      touchLock = false;
                    }));
}

void levelScreen::turnPage() {
  sound().play("button_press.mp3");
  shown->arrow->hide();
  for (int level = shown->firstLevel; level <= shown->lastLevel; ++level) {
    button(level)->setPosition(parking);
    // The pulse never ends by itself and would give the parked button a size again.
    button(level)->stopActions();
    button(level)->setScale(0);
  }
  bringIn(shown == &firstPage ? secondPage : firstPage);
}

void levelScreen::open(int level) {
  Murrelet::showInterstitialAds();
  LEVELNO = level;
  sound().play("touch_obj.mp3");
  auto scene = createLevel(level);
  // A number without a scene leaves the map up and still open to touches.
  if (!scene) return;
  button(level)->stopActions();
  stage().replaceScene(std::move(scene), level == crossFadingLevel ? 0.3 : 0);
  touchLock = true;
}

bool levelScreen::onTouchBegan(const Touch& touch) {
  // Turning the page sets the lock, which also ends the loop below, so the same tap cannot open a
  // level on the page that is arriving.
  if (!touchLock && shown->arrow->contains(touch.point)) turnPage();
  if (moreGames->contains(touch.point)) {
    sound().play("bring2.mp3");
    Murrelet::showMoreApps();
  }
  for (int level = shown->firstLevel; level <= shown->lastLevel && !touchLock; ++level) {
    if (button(level)->contains(touch.point)) open(level);
  }
  return true;
}

}  // namespace wrenfield
