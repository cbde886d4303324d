#pragma once

#include "engine/geometry.h"

namespace engine {

struct Touch {
  Vec2 point;     ///< In the listener's own space.
  Vec2 previous;  ///< Where the last event of this touch was, in the same space.
  Vec2 onScreen;  ///< In design units, whatever the listener's transform.
};

/// Whether a node is asked about touches, and whether those behind it still hear of one that it claims.
enum class Listening { No, PassingOn, Swallowing };

enum class Key { Back };

}  // namespace engine
