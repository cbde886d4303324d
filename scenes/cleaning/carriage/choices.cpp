/*
 * Dresses the mended carriage from three tabs with three options each. A touch on a tab's button
 * opens its options, and a touch on an option puts that piece on the carriage through the tab's
 * `wear` method. Each choice also marks its tab and sets a short timer; once that fires with every
 * tab marked, the finale plays and the next button is called in.
 */
#include "scenes/cleaning/carriage/choices.h"

namespace wrenfield::carriage_repair {
namespace {

struct TabKind {
  const char* button;
  double x;
  const char* options;
  std::array<Vec2, 3> optionPlaces;
};

constexpr TabKind crownTab{"panel-crown-btn_carriage.png",
                           130,
                           "panel-crown-btn-%d_carriage.png",
                           {{{40, 140}, {122, 184}, {204, 140}}}};
constexpr TabKind wheelTab{"panel-wheel-btn_carriage.png",
                           390,
                           "panel-wheel-btn-%d_carriage.png",
                           {{{298, 140}, {388, 184}, {476, 140}}}};
constexpr TabKind doorTab{"panel-door-window-btn_carriage.png",
                          630,
                          "panel-door-btn-%d_carriage.png",
                          {{{542, 140}, {630, 184}, {721, 140}}}};
constexpr Burst finale{.file = "View_End.plist", .clip = "cheer.mp3", .z = depth::confetti};

Sprite* addButton(Node& level, const TabKind& kind) {
  // Waits far below the screen; `bringTabs` keeps this x and raises y to 80.
  return level.add<Sprite>(kind.button, {kind.x, -800}, {.z = depth::tool, .scale = 0.9});
}

std::array<Sprite*, 3> addOptions(Node& level, const TabKind& kind) {
  const auto add = [&](int number) {
    // Pictures are numbered from 1, places from 0. The options exist from the start at opacity 0.
    return level.add<Sprite>(numbered(kind.options, number), kind.optionPlaces[number - 1],
                             {.z = depth::tool, .scale = 0.7, .opacity = 0});
  };
  return {add(1), add(2), add(3)};
}

}  // namespace

Choices::Choices(Workshop& shop, Coach& coach)
    : shop(shop),
      coach(coach),
      crown(shop.level.add<Sprite>("crown-use-1_carriage.png", {376, 759}, {.hidden = true})),
      doorAndWindows(shop.level.add<Sprite>("door-window-use-1.png", {379, 559}, {.hidden = true})),
      tabs{{{addButton(shop.level, crownTab), addOptions(shop.level, crownTab), &Choices::wearCrown},
            {addButton(shop.level, wheelTab), addOptions(shop.level, wheelTab), &Choices::wearWheels},
            {addButton(shop.level, doorTab), addOptions(shop.level, doorTab), &Choices::wearDoor}}} {}

void Choices::bringTabs() {
  Workshop::playTrayClip();
  for (const Tab& tab : tabs) tab.button->run(moveTo(0.5, {tab.button->position().x, 80}, Ease::BackOut));
}

void Choices::touch(Vec2 finger) {
  // Buttons are tested first and a hit ends the search, so one touch cannot both open a tab and
  // choose an option.
  for (const Tab& tab : tabs) {
    if (tab.button->contains(finger)) return open(tab);
  }
  for (Tab& tab : tabs) {
    for (int number = 1; const Sprite* option : tab.options) {
      // An option that is still fading in, or that belongs to a closed tab, is below 255 and does
      // not react.
      if (option->opacity() == 255 && option->contains(finger)) return choose(tab, number);
      ++number;
    }
  }
}

void Choices::open(const Tab& tab) {
  shop.acknowledgeTap();
  // The opened tab's own options are reset too, so a second tap on its button replays the fade.
  // Without stopping the actions, an unfinished fade would bring an option of another tab back.
  for (const Tab& each : tabs) {
    for (Sprite* option : each.options) {
      option->stopActions();
      option->setOpacity(0);
    }
  }
  // The fades last 0.1, 0.2 and 0.3 seconds, so the options become usable one after another.
  for (int number = 1; Sprite * option : tab.options) option->run(fadeIn(0.1 * number++));
}

void Choices::choose(Tab& tab, int number) {
  shop.acknowledgeTap();
  tab.chosen = true;
  ending.once(0.1);
  (this->*tab.wear)(number);
}

void Choices::wearCrown(int number) { reveal(crown, numbered("crown-use-%d_carriage.png", number)); }

void Choices::wearWheels(int number) {
  coach.backWheels->setPicture(numbered("wheel-back-use-%d_carriage.png", number));
  for (Sprite* wheel : {coach.leftWheel, coach.rightWheel}) {
    reveal(wheel, numbered("wheel-left-use-%d_carriage.png", number));
  }
}

void Choices::wearDoor(int number) {
  // One picture replaces all of these sprites. On a later choice they are hidden already, and just
  // the picture changes.
  for (Sprite* old : coach.doorAndWindows) old->hide();
  reveal(doorAndWindows, numbered("door-window-use-%d.png", number));
}

void Choices::reveal(Sprite* piece, const std::string& file) {
  piece->setPicture(file);
  piece->show();
  shop.toolEndParticle(piece->position());
}

void Choices::ViewEndParticle() {
  // The tabs still work after the finale and lead here again, so `ended` keeps it from playing
  // twice. Two crowns and one set of wheels leave the door tab unmarked, and the level goes on.
  if (ended || !std::ranges::all_of(tabs, &Tab::chosen)) return;
  ended = true;
  shop.level.burst(finale, {512, 384});
  shop.level.panel().Enter_Next_Btn();
}

}  // namespace wrenfield::carriage_repair
