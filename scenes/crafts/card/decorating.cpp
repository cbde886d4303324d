/*
 * Lets the player open one panel at a time and choose from it. A touch is tried on the tabs and
 * then on the open panel; `openPanel` is null while none is open, and `usable` together with the
 * desk's lock decides which tabs react. Once every panel has been picked from, Done appears, and
 * pressing it clears the tabs and calls `done`.
 */
#include "scenes/crafts/card/decorating.h"

#include <utility>

namespace wrenfield::card {
namespace {

constexpr double tabX = 71;
constexpr double tabHeights[] = {806, 691, 572, 455, 337, 220};
constexpr double tabSlide = 500;

std::vector<Sprite*> addTabs(Level& level) {
  std::vector<Sprite*> tabs;
  for (int number = 1; const double y : tabHeights) {
    // Starts 500 left of its place, at x 71 - 500 = -429. A tab opens the panel with the same
    // index, so the heights must keep the order of `panels`.
    tabs.push_back(level.add<Sprite>(numbered("panel_Card%d.png", number++), {tabX - tabSlide, y}));
  }
  return tabs;
}

}  // namespace

Decorating::Decorating(Desk& desk)
    : desk(desk),
      categoryTabs(addTabs(desk.level)),
      doneButton(desk.level.add<Sprite>("done.png", donePlace, {.scale = 0})) {}

void Decorating::begin(Callback whenDone) {
  done = std::move(whenDone);
  desk.lock(3);
  desk.level.after(1, [this] { bringTabs(); });
}

void Decorating::bringTabs() {
  desk.level.announceArrival();
  for (int turn = 0; Sprite * tab : categoryTabs) {
    tab->after(0.3 * turn++, sequence(playClip("woosh.mp3"), moveBy(1, {tabSlide, 0}, Ease::BackOut)));
  }
  usable = Usable::CardTab;
}

bool Decorating::touch(Vec2 finger) {
  const bool taken = tryTabs(finger) || tryOptions(finger);
  // Checked after the touch has been handled, so the pick that completes the set brings the button
  // at once.
  if (!doneOffered && std::ranges::all_of(panels, &ChoicePanel::isChosen)) offerDone();
  return taken;
}

bool Decorating::tryTabs(Vec2 finger) {
  if (desk.isLocked() || usable == Usable::None) return false;
  const std::size_t count = usable == Usable::AllTabs ? panels.size() : 1;
  for (std::size_t index = 0; index < count; ++index) {
    if (!categoryTabs[index]->contains(finger)) continue;
    press(*categoryTabs[index], *panels[index]);
    return true;
  }
  return false;
}

bool Decorating::tryOptions(Vec2 finger) {
  if (!openPanel || !openPanel->tryPick(finger)) return false;
  usable = Usable::AllTabs;
  return true;
}

void Decorating::press(Sprite& tab, ChoicePanel& panel) {
  AllMove();
  sound().play("button_press.mp3");
  tab.run(sequence(scaleTo(0.1, 1.1), scaleTo(0.1, 1)));
  openPanel = &panel;
  // The wait lets the old options finish shrinking. If this same panel was open, it sinks by 500
  // and rises by 500, and so ends in its place.
  panel.open(0.4);
  desk.lock(1);
}

void Decorating::AllMove() {
  desk.lock(0.6);
  if (!openPanel) return;
  std::exchange(openPanel, nullptr)->close();
  usable = Usable::AllTabs;
}

void Decorating::offerDone() {
  doneOffered = true;
  doneButton->run(scaleTo(0.2, 1));
  desk.level.awaitTap(doneButton, [this] { finish(); });
}

void Decorating::finish() {
  AllMove();
  sound().play("touch_obj.mp3");
  // Must follow AllMove(), which makes all tabs usable when it closes a panel.
  usable = Usable::None;
  for (Sprite* tab : categoryTabs) tab->run(moveBy(0.5, {-2000, 0}, Ease::BackIn));
  // If the tap comes within 0.2 s, the button is still growing and would undo the scale set below.
  doneButton->stopActions();
  doneButton->setScale(0);
  done();
}

}  // namespace wrenfield::card
