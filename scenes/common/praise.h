#pragma once

#include <span>

#include "shell/design.h"

namespace wrenfield {

namespace praise {

/// Most levels. The order counts where the clips are played in turn.
inline constexpr const char* usual[] = {
    "amazing.mp3",
    "awesome.mp3",
    "perfect.mp3",
    "fantastic.mp3",
    "great.mp3",
    "welldone.mp3",
    "wonderful.mp3",
    "you_are_very_telented.mp3",
    "you_have_got_skills.mp3",
    "excellent.mp3",
};

/// The hospital, the princess's bath and the nursery.
inline constexpr const char* gentle[] = {
    "amezing.mp3",
    "good.mp3",
    "perfect.mp3",
    "fantastic.mp3",
    "great.mp3",
    "welldone.mp3",
    "wonderful.mp3",
    "you_are_very_telented.mp3",
    "you_have_got_skills.mp3",
    "excellent.mp3",
};

}  // namespace praise

/// Decodes the clips as a level is built, so that none makes a frame late when it is first played.
inline void preloadPraise(std::span<const char* const> clips) {
  for (const char* clip : clips) sound().preload(clip);
}

/// Plays one of the clips, by chance. Nothing keeps two from overlapping.
inline void randomSound(std::span<const char* const> clips) {
  sound().play(clips[stage().random.below(static_cast<int>(clips.size()))]);
}

}  // namespace wrenfield
