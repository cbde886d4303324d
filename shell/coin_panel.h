#pragma once

#include "shell/design.h"

namespace wrenfield {

/// The layer over every level: Home, More games, Next and the Back key. Building one earns ten coins.
/// Its touches also reach the level underneath.
class coin_panal : public Layer {
 public:
  coin_panal();

  /// Brings the Next button on screen.
  void Enter_Next_Btn(Vec2 place = {499, 956}) { next->setPosition(place); }

  bool onTouchBegan(const Touch& touch) override;
  void onKeyReleased(Key key) override;

 private:
  void Coin_value_plus();
  /// Opens the exit pop-up, unless one is open or the level is already on its way out. A Home press that
  /// is still bouncing is answered by it too.
  void Replace_Level();
  static void Replace_Next();

  Node* backDebounce;
  Sprite* next;
  Sprite* home;
  Sprite* moreGames;
  Label* coins;
  bool backKeyEnabled = false;
  Timer EnabledKeyBack{*this, [this] { backKeyEnabled = true; }};
};

}  // namespace wrenfield
