/*
 * Moves a cap between its vessel and the table, starting from the mirrored, negative x of its
 * place on top. Opening only calls back and leaves the step to the caller, whereas closing
 * finishes the step itself.
 */
#include "scenes/newborn/cap.h"

namespace wrenfield {

Cap::Cap(ToolBackLevel& level, const std::string& file, const Places& places, int z)
    : level(level),
      places(places),
      cap(level, level.add<Sprite>(file, {-places.onTop.x, places.onTop.y}, {.z = z})) {}

void Cap::comeIn(Callback opened) {
  slideIn();
  // `tapped` comes at the jump, so the wait of 1.5 s, the same as in `jumpOff`, holds `opened`
  // back until the landing.
  askToOpen(1, "bottle_open.mp3", [this, opened] { level.after(1.5, opened); });
}

void Cap::askToOpen(double arrowWait, const char* clip, Callback tapped) {
  level.askForTap(cap.button, places.arrow, arrowWait, [this, clip, tapped] {
    sound().play(clip);
    jumpOff();
    tapped();
  });
}

void Cap::jumpOff() {
  // The jump ends where it starts, so the cap hops in place for 0.5 s before it slides to the
  // table.
  cap.travelTo(places.onTable, sequence(jumpTo(0.5, places.onTop, 25), slide(places.onTable)));
  level.after(1.5, [this] { level.GenralParticleLarge(places.onTable); });
  level.praiseAfter(1.5);
}

void Cap::askToClose(const Node* target, double hintWait) {
  level.offerDrop(cap, places.hint, hintWait, target, [this] { close(); });
}

void Cap::close() {
  sound().play("heat_bottle_place_on_head.mp3");
  cap.button->setPosition(places.onTop);
  cap.button->run(sequence(wobble(), [this] { level.GenralParticleLarge(places.onTop); }));
  level.praiseAfter(0.8);
  level.steps.finish(1.5);
}

}  // namespace wrenfield
