/*
 * Handles the buttons and the Back key that lie over a level. Home and Back both lead to
 * Replace_Level, which opens the exit pop-up, while Next moves LEVELNO on and goes to the loading
 * screen. A running action on Home, Next or backDebounce serves as the lock against a second
 * press.
 */
#include "shell/coin_panel.h"

#include "shell/between_levels_screen.h"
#include "shell/exit_pop_up.h"
#include "shell/game_state.h"
#include "shell/icon_ad.h"
#include "shell/levels.h"
#include "shell/murrelet.h"

namespace wrenfield {
namespace {

void bounce(Node& button, Action then) {
  sound().play("tapbutton.mp3");
  button.run(sequence(scaleTo(0.2, 1.1, Ease::BackOut), scaleTo(0.2, 1, Ease::BackOut), std::move(then)));
}

}  // namespace

coin_panal::coin_panal() {
  // An empty node that serves as a clock: while its delay runs it is not idle, and Back is ignored
  // for 2 s.
  backDebounce = add(std::make_unique<Node>());
  next = add<Sprite>("next.png", {-705, 956});
  home = add<Sprite>("menu.png", {705, 956});
  moreGames = add<Sprite>("more-games.png", {602, 956});
  moreGames->run(pulse(1.1));
  placeIconAd(*this, {77, 939}, {79, 944});

  add<Sprite>("menu.png", {1200, 741});
  coins =
      add(std::make_unique<Label>("", TextStyle{.font = "arial.ttf", .size = 30, .bold = true}), {1200, 745});

  listen(Listening::PassingOn);
  // Until 1.5 s have passed the Back key does nothing.
  EnabledKeyBack.once(1.5);
  Coin_value_plus();
}

void coin_panal::Coin_value_plus() {
  Total_Coin += 10;
  coins->setText(std::to_string(Total_Coin));
  storeCoins(Total_Coin);
}

bool coin_panal::onTouchBegan(const Touch& touch) {
  if (home->contains(touch.point) && home->isIdle()) {
    bounce(*home, [this] { Replace_Level(); });
  } else if (next->contains(touch.point) && next->isIdle() && home->isIdle()) {
    bounce(*next, Replace_Next);
  } else if (moreGames->contains(touch.point)) {
    sound().play("tapbutton.mp3");
    Murrelet::showMoreApps();
  }
  return true;
}

void coin_panal::onKeyReleased(Key key) {
  if (key != Key::Back || !backKeyEnabled || !backDebounce->isIdle()) return;
  Replace_Level();
  backDebounce->run(delay(2));
}

void coin_panal::Replace_Level() {
  if (open_check || stage().isReplacingScene()) return;
  // Back during Home's bounce: this pop-up answers both, so the bounce must not open another after No.
  home->stopActions();
  home->setScale(1);
  add(std::make_unique<Exit_PopUp_Ad_View>(), {}, {.z = 100});
}

void coin_panal::Replace_Next() {
  // Wraps round: at the last level the remainder is 0, so level 1 comes next.
  LEVELNO = LEVELNO % levelCount + 1;
  stage().replaceScene(loading_screen_complete::createScene());
}

}  // namespace wrenfield
