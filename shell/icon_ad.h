#pragma once

#include "shell/design.h"

namespace wrenfield {

/// If the icon ad can be shown, shows it at `place` over a frame that is added to `screen`, and remembers
/// the place; else hides it.
void placeIconAd(Node& screen, Vec2 framePlace, Vec2 place);

/// Shows the icon ad again where it last was, if it can be shown.
void restoreIconAd();

}  // namespace wrenfield
