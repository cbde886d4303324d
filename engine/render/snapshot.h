#pragma once

#include <span>
#include <string>

#include "engine/scene/node.h"

namespace engine {

/// Draws `nodes` in the order given, hidden or not and without their children, and saves `area` of their
/// parent's space as a PNG with alpha in the data folder. The file is encoded and written by the stage's
/// writer, after this returns. Warns if it cannot be written.
void saveSnapshot(const std::string& file, const Rect& area, std::span<const Node* const> nodes);

}  // namespace engine
