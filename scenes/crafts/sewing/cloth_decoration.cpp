/*
 * Sets up the level's style and sounds, and links the sewing tasks. The dress choice exists from
 * the start, while the tasks are built after a card is tapped, because they need the chosen dress.
 * Each task but the last gets a callback that starts the next one.
 */
#include "scenes/crafts/sewing/cloth_decoration.h"

namespace wrenfield::sewing {
namespace {

constexpr ToolInLevel::Style sewingStyle{.toWings = {-2000, 0},
                                         .arrivalSeconds = 0.5,
                                         .departureSeconds = 0.5,
                                         .nextButtonPlace = {499, 956},
                                         .handLook = {.z = 1}};
constexpr const char* preloadedClips[] = {"pop_up_open.mp3",
                                          "item_gone.mp3",
                                          "tool_comesin-1.mp3",
                                          "spray.mp3",
                                          "A_Scissor_Loop3.mp3",
                                          "mini_particles.mp3",
                                          "touch_obj.mp3",
                                          "drop2.mp3",
                                          "cheer.mp3",
                                          "p023_fly_click.mp3",
                                          "pop.mp3",
                                          "Weight_Machine.mp3",
                                          "powder.mp3"};

}  // namespace

cloth_decoration::cloth_decoration()
    : ToolInLevel(sewingStyle), choice(*this, [this](const Dress& dress) {
        // dressmaking is declared after choice and does not exist yet when this lambda is made, so
        // DressChoice must not call it from its constructor. emplace() builds the tasks in place,
        // and the `this` captured by their callbacks relies on their staying there.
        dressmaking.emplace(*this, choice, dress).unrolling.begin();
      }) {
  for (const char* clip : preloadedClips) sound().preload(clip);
}

// The callbacks name members that are built later, so no task may call its own from its
// constructor. tracing has to be built before tailoring, which is given the last dot at once.
cloth_decoration::Dressmaking::Dressmaking(ToolInLevel& level, const DressChoice& choice, const Dress& dress)
    : room(level, dress),
      unrolling(room, choice, [this] { spraying.bring(); }),
      spraying(room, [this] { ironing.bring(); }),
      ironing(room, [this] { tracing.bring(); }),
      tracing(room, [this] { tailoring.bringScissors(); }),
      tailoring(room, tracing.lastDot(), [this] { decorating.bring(); }),
      decorating(room) {}

}  // namespace wrenfield::sewing
