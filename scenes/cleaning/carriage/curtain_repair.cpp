/*
 * Hangs up the drooping curtain with four hooks, one at a time. Each hook is dragged to the
 * marker, drops into place there and is then tapped to fasten it, which also changes the curtain's
 * picture. `fastened` counts the finished hooks and thereby selects the current hook and its
 * places; after the last one the close-up shuts.
 */
#include "scenes/cleaning/carriage/curtain_repair.h"

namespace wrenfield::carriage_repair {
namespace {

struct HookPlaces {
  Vec2 marker;
  Vec2 dropped;
  Vec2 fastened;
};

// In the order of work, from right to left. The constructor makes one hook for each entry, so both
// are indexed by `fastened`.
constexpr HookPlaces places[] = {
    {{623, 630}, {620, 639}, {619, 691}},
    {{480, 630}, {475, 639}, {474, 691}},
    {{300, 630}, {296, 639}, {293, 693}},
    {{145, 630}, {140, 639}, {140, 692}},
};
constexpr double railY = 746;

}  // namespace

CurtainRepair::CurtainRepair(Workshop& shop, const Node* doorCurtain)
    : shop(shop),
      doorCurtain(doorCurtain),
      closeUp(shop),
      curtain(closeUp.add("curtain_carriage.png", {384, 484})),
      marker(closeUp.add("hint_carriage.png", offStage, {.z = 2, .hidden = true})) {
  for (const HookPlaces& place : places) {
    closeUp.add("curtain-hook_carriage.png", {place.marker.x, railY}, {.z = 1});
    hooks.emplace_back(shop, WorkshopToolKind{"hook-btn_carriage.png", nullptr, {649, 135}});
  }
}

void CurtainRepair::start(Callback whenDone) {
  done = std::move(whenDone);
  closeUp.openAtTap(doorCurtain, doorCurtain->position(), [this] { bringHook(); });
}

void CurtainRepair::bringHook() {
  hintAtFirstHook();
  marker->after(0.5, sequence(place(places[fastened].marker), show()));
  hook().come({.dragged =
                   [this](Vec2) {
                     // `hook()` is looked up at each move, so it means the hook that is current at
                     // that time.
                     if (hook().overlaps(*marker)) hookIn();
                   },
               .released = [this] { hook().flyBack(0, [this] { hintAtFirstHook(); }); }});
}

void CurtainRepair::hintAtFirstHook() {
  // The hints are given for the first hook only; the other three repeat the same steps.
  if (fastened == 0) shop.hintFromTray({655, 612});
}

void CurtainRepair::hookIn() {
  hook().withdraw();
  shop.toolGo();
  sound().play("put_sfx.mp3");
  shop.toolEndParticle(hook().button->position());
  hook().button->setPosition(places[fastened].dropped);
  shop.level.after(0.5, [this] {
    if (fastened == 0) shop.hintTap(hook().button->position());
    shop.level.awaitTap(hook().button, [this] { fasten(); });
  });
}

void CurtainRepair::fasten() {
  shop.acknowledgeTap();
  marker->hide();
  hook().button->setPicture("hook-use_carriage.png");
  hook().button->setPosition(places[fastened].fastened);
  shop.toolEndParticle(places[fastened].fastened);
  // The count goes up here, so `hook()` means the next hook from now on, and the finished one must
  // have its picture and place by then. The first hook gives curtain picture 1, the fourth picture
  // 4.
  curtain->setPicture(numbered("curtain-%d_carriage.png", static_cast<int>(++fastened)));
  if (fastened < hooks.size()) return bringHook();

  Workshop::playTrayClip();
  closeUp.close(2, done);
  // The hooks are not part of the close-up, so they have to shrink by themselves after the same 2
  // seconds.
  for (WorkshopTool& each : hooks) each.button->after(2, shrinkAway());
}

}  // namespace wrenfield::carriage_repair
