#pragma once

// What the screens pass on to each other. Nothing restores it: every launch starts from these values.

#include "shell/design.h"

namespace wrenfield {

enum class BabyBathView { Bath = 1, Massage = 2 };

/// The level being played or about to be, from 1; 0 until one is chosen on the map.
inline int LEVELNO = 0;
inline int Total_Coin = 0;
/// Whether the exit pop-up is open.
inline bool open_check = false;
/// Where the icon ad was last shown, in design units.
inline float StoreiconadX = 0;
inline float StoreiconadY = 0;
/// Which view level 13 opens with. Building the map sets it back to the bath.
inline BabyBathView BathAndMassageViewManage = BabyBathView::Bath;
/// The window at launch, in pixels.
inline Size ResolutionSize;
inline float Device_Resosultion_Height = 0;

/// For a host that launches the game more than once in one process.
inline void forgetGameState() {
  LEVELNO = Total_Coin = 0;
  open_check = false;
  StoreiconadX = StoreiconadY = 0;
  BathAndMassageViewManage = BabyBathView::Bath;
}

/// Writes a number of coins to the stored settings. The game never reads it back.
inline void storeCoins(int coins) {
  stage().settings.setInteger("TotalGameCoin", coins);
  stage().settings.flush();
}

}  // namespace wrenfield
