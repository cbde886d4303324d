/*
 * Turns a pick into a flight from the thumbnail to the princess. The worn sprite takes the new
 * picture and shows only on arrival, while a second sprite does the flying. Props may change her
 * pose too, which decides where the bracelet goes.
 */
#include "scenes/nursery/photo_shoot/wardrobe.h"

namespace wrenfield::photo_shoot {
namespace {

// Indexed by the choice's number less one, so number 2 gives the fan, 4 the parasol, and 1, 3 and
// 5 a free hand. Numbers outside 1 to 5 would read past the array.
constexpr const Pose* poseOfProp[] = {&poses::holding, &poses::withFan, &poses::holding, &poses::withParasol,
                                      &poses::holding};

}  // namespace

Wardrobe::Item::Item(Node& level, const char* pattern, Sprite* worn)
    : pattern(pattern), worn(worn), flying(level.add<Sprite>(numbered(pattern, 1), farAway)) {}

void Wardrobe::Item::send(Choice choice, Vec2 target) const {
  const std::string picture = numbered(pattern, choice.number);
  flyCopy(*flying, picture, choice.place, target);
  worn->after(flightSeconds, sequence([this, picture] { worn->setPicture(picture); }, show()));
}

Wardrobe::Wardrobe(NurseryLevel& level, Princess& princess) : level(level), princess(princess) {}

void Wardrobe::deliver(const Item& item, Choice choice) {
  level.sendTrail(choice.place, item.worn->position());
  item.send(choice, item.worn->position());
}

void Wardrobe::putOnCrown(Choice choice) { deliver(crown, choice); }

void Wardrobe::putOnNecklaceAndEarrings(Choice choice) {
  level.sendTrail(choice.place, necklace.worn->position());
  necklace.send(choice, {389, 658});
  earrings.send(choice, earrings.worn->position());
}

void Wardrobe::putOnBracelet(Choice choice) {
  // The pose's wrist is already the new one while the sprite still waits at the old.
  level.sendTrail(choice.place, princess.pose().wrist);
  bracelet.send(choice, princess.pose().wrist);
}

void Wardrobe::putOnDress(Choice choice) {
  deliver(dress, choice);
  dress.flying->setScale(0);
  dress.flying->run(scaleTo(flightSeconds, 1));
}

void Wardrobe::handOverProp(Choice choice) {
  const Pose* pose = poseOfProp[choice.number - 1];
  princess.strike(*pose);
  if (pose == &poses::holding) {
    deliver(prop, choice);
  } else {
    // The pose pictures contain this prop, so only a trail flies, and a separate prop shown
    // earlier disappears as the pose changes.
    level.sendTrail(choice.place, prop.worn->position());
    prop.worn->after(flightSeconds, hide());
  }
}

}  // namespace wrenfield::photo_shoot
