#pragma once

// All that a screen of a game needs from the engine.

#include "engine/action/actions.h"
#include "engine/action/timer.h"
#include "engine/audio/sound.h"
#include "engine/particles/emitter.h"
#include "engine/platform/log.h"
#include "engine/render/snapshot.h"
#include "engine/scene/bar.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/lines.h"
#include "engine/widgets/scroll_list.h"
