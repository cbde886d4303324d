#pragma once

#include "shell/design.h"

namespace wrenfield {

/// Starts the music if none plays, and squeezes a screen that still has its full height under the banner.
void GetBannerHeight(Node& screen);

/// Does that at once, and then once a second as an action of the screen.
void viewScale(Node& screen);

}  // namespace wrenfield
