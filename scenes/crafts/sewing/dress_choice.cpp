/*
 * Stocks the shelves, then opens a pop-up with a card for each dress and reports the one tapped.
 * The constructor schedules all of this, and the cards take taps only when the pop-up has fully
 * opened. The rolls stay on the level after the choice, where rollOf() finds the one for a dress.
 */
#include "scenes/crafts/sewing/dress_choice.h"

namespace wrenfield::sewing {
namespace {

constexpr Vec2 rollPlaces[] = {{236, 862}, {337, 862}, {442, 862}, {542, 863},
                               {225, 753}, {326, 754}, {427, 751}, {527, 752}};
constexpr Vec2 optionPlaces[] = {{194, 671}, {575, 672}, {196, 330}, {574, 329}};

}  // namespace

DressChoice::DressChoice(ToolInLevel& level, std::function<void(const Dress&)> chosen)
    : level(level), chosen(std::move(chosen)) {
  level.add<Sprite>("cloth_Bg.png", screenCentre);
  stockShelves();
  blackout = level.add<Sprite>("black-bg.png", screenCentre, {.hidden = true});
  dressPopup = level.add(std::make_unique<Layer>(), {}, {.scale = 0});
  // The cards are stored in the order of this table but looked up by number - 1, so it has to stay
  // sorted by number, starting at 1.
  for (const Dress& dress : dresses) {
    dressOptions.push_back(
        dressPopup->add<Sprite>(dress.picture("dress_%d.png"), optionPlaces[dress.number - 1]));
  }

  blackout->after(3.2, show());
  dressPopup->after(3.3,
                    sequence(playClip("pop_up_open.mp3"), scaleTo(1, 1, Ease::BackOut), [this] { open(); }));
}

void DressChoice::stockShelves() {
  // The first roll pops at 0.3 s and the eighth at 2.4 s. That one is full size at 2.7 s, before
  // the blackout at 3.2 s.
  for (int number = 1; const Vec2 place : rollPlaces) {
    rolls.push_back(level.add<Sprite>(numbered("rolldress%d.png", number), place, {.scale = 0}));
    rolls.back()->after(0.3 * number++, sequence(playClip("pop.mp3"), scaleTo(0.3, 1)));
  }
}

void DressChoice::open() {
  for (const Dress& dress : dresses) {
    level.awaitTap(dressOptions[dress.number - 1], [this, &dress] { choose(dress); });
  }
}

void DressChoice::choose(const Dress& dress) {
  // All the cards are released, so that a second tap can't call chosen again and rebuild the
  // tasks.
  for (const Node* option : dressOptions) level.forgetTap(option);
  sound().play("touch_obj.mp3");
  sound().play("popup_close.mp3");
  dressPopup->run(scaleTo(1, 0, Ease::BackIn));
  blackout->after(1.1, hide());
  level.praisedBurst(sparkles, tapSparklePlace);
  chosen(dress);
}

}  // namespace wrenfield::sewing
