/*
 * Feeds the bites in rounds: the uneaten ones are offered together, a pick withdraws the others,
 * and a new round starts after an early release or once she has swallowed. The `eaten` flags carry
 * the progress from one round to the next.
 */
#include "scenes/crafts/princess_care/bites.h"

namespace wrenfield::princess_care {

Tool& Bites::add(Sprite* sprite) {
  Tool& tool = bites.emplace_back(room.level, sprite).tool;
  tool.manner.restSeconds = feeding.restSeconds;
  return tool;
}

void Bites::lieUnder(Bites& cover) {
  // `cover` needs at least as many bites as this, since its index operator throws when the number
  // is out of range.
  for (std::size_t index = 0; index < bites.size(); ++index) bites[index].cover = cover[index].button;
}

void Bites::offer(Callback whenLastTaken) {
  lastTaken = std::move(whenLastTaken);
  offerUneaten();
}

void Bites::offerUneaten() {
  for (Bite& bite : bites) {
    if (bite.eaten) continue;
    const auto dragged = [this, &bite](Vec2) {
      if (bite.tool.inHand->box().intersects(feeding.mouth)) feed(bite);
    };
    const auto released = [this] { room.level.after(feeding.restSeconds, [this] { offerUneaten(); }); };
    bite.tool.offer({[this, &bite] { pick(bite); }, dragged, released, bite.cover});
  }
}

void Bites::pick(const Bite& picked) {
  room.level.handHide();
  for (Bite& other : bites) {
    if (&other != &picked) other.tool.withdraw();
  }
}

void Bites::feed(Bite& bite) {
  bite.eaten = true;
  bite.tool.withdraw();
  bite.tool.inHand->setPosition(feeding.eatenAt);
  bite.tool.inHand->run(scaleTo(1, 0));

  room.chew();
  if (feeding.munchingLoops) {
    room.level.workClip.loop("ZR_Eat.mp3");
  } else {
    room.level.workClip.play("ZR_Eat.mp3");
  }
  room.level.after(1, [this] { swallow(); });
  // The bite was marked above, so the last one counts itself here. The round that `swallow` starts
  // afterwards then finds nothing to offer.
  if (std::ranges::all_of(bites, &Bite::eaten)) lastTaken();
}

void Bites::swallow() {
  if (feeding.starsAt) room.StarPartical(*feeding.starsAt);
  room.level.workClip.stop();
  room.rest();
  offerUneaten();
}

}  // namespace wrenfield::princess_care
