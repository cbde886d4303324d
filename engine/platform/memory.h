#pragma once

namespace engine {

/// Decoded pictures and clips are large and live for a scene or two. Gives each such block its own
/// mapping, so that freeing it leaves no hole in the heap. Affects the whole process.
void mapLargeBlocksApart();

/// Hands back to the system what the heap holds free; worth it once a scene has let go of its pictures.
void returnFreeMemory();

}  // namespace engine
