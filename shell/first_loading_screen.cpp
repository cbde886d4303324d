/*
 * Runs the opening as a chain in which one step starts the next. The title's flip ends by starting
 * a repeating timer, whose ticks fill the bar, and the full bar sends in the two buttons. A touch
 * on Play then replaces this screen with the title screen.
 */
#include "shell/first_loading_screen.h"

#include "shell/banner_fit.h"
#include "shell/murrelet.h"
#include "shell/title_screen.h"

namespace wrenfield {

lodingscreen::lodingscreen() {
  viewScale(*this);
  add<Sprite>("Loading_Screen_Portrait_BG.png", screenCentre);
  bar = add<Bar>("Loading_Screen_Portrait_Pic.png", {1, 465}, {.anchor = {0, 0.5}, .hidden = true});

  auto* title = add<Sprite>("Loading_Screen_Portrait_Tittle.png", {547, 735});
  title->setScale({0, 1});
  title->run(sequence(delay(1), scaleTo(0.5, 1), scaleTo(0.5, {0, 1}), scaleTo(0.5, 1),
                      [this] { progressbar_fill_start(); }));

  // Both buttons wait beyond the right edge of the 768 wide space until the bar is full.
  moreGames = add<Sprite>("Loading_Screen_More_Games_Button.png", {1500, 120});
  moreGames->run(pulse(1.02));
  play = add<Sprite>("Loading_Screen_Play_Button.png", {1220, 200});
  listen(Listening::PassingOn);
}

void lodingscreen::progress_done() {
  bar->show();
  // At two points a tick, a rise of 100 points takes 50 ticks of 0.1 seconds, about 5 seconds.
  if (bar->percentage() < 100) return bar->setPercentage(bar->percentage() + 2);
  // Without this the next tick would start both slides again.
  fill.cancel();
  moreGames->run(moveTo(1, {657, 228}, Ease::BackOut));
  play->run(moveTo(1, {657, 405}, Ease::BackOut));
}

bool lodingscreen::onTouchBegan(const Touch& touch) {
  if (play->contains(touch.onScreen)) {
    sound().play("button_touch.mp3");
    Murrelet::ShowOverlayAD();
    stage().replaceScene(mainScreen::createScene());
  }
  if (moreGames->contains(touch.onScreen)) {
    sound().play("button_touch.mp3");
    Murrelet::showMoreApps();
  }
  return true;
}

}  // namespace wrenfield
