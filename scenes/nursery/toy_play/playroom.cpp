/*
 * Sets up the room and switches it between two arrangements: the baby in her corner among the
 * toys, or enlarged and alone. Each switch is made under a white flash. Between switches,
 * thinkOf() shows the wanted toy in the baby's bubble.
 */
#include "scenes/nursery/toy_play/playroom.h"

#include "scenes/nursery/nursery_level.h"

namespace wrenfield::toy_play {
namespace {

// Where a toy lies, where its picture sits in the thought bubble, and where the ring comes to rest
// on it.
struct ToyPlaces {
  Vec2 home;
  Vec2 inBubble;
  Vec2 ringSpot;
  /// The two toys nearest to the selection ring stand back from it, or its first move would reach them.
  Vec2 anchor{0.5, 0.5};
};

// The order fixes each toy's index and must match PlayView's list of toys. Picture names count
// from 1, so the car, at index 2, uses number 3.
constexpr ToyPlaces places[toyCount] = {
    {{137, 264}, {663, 819}, {119, 251}},               // ring stacker
    {{387, 446}, {656, 825}, {368, 452}},               // ball
    {{442, 214}, {661, 828}, {424, 208}, {0.79, 0.5}},  // car
    {{190, 80}, {670, 817}, {178, 69}},                 // plane
    {{666, 267}, {652, 819}, {655, 260}, {0.5, 0.39}},  // shape sorter
    {{103, 510}, {657, 824}, {106, 456}},               // radio
    {{316, 350}, {673, 817}, {305, 333}},               // horn
};

constexpr Vec2 babyHome{579, 368};
constexpr double babyHomeScale = 0.5;

}  // namespace

Playroom::Playroom(Node& level) {
  level.add<Sprite>("play_view_bg.png", screenCentre);
  // Remains on the level, above the toys, and is seen only while rearrange() fades it in and out.
  whiteScreen = level.add<Sprite>("Quenby_White_Screen.png", screenCentre, {.z = 10, .scale = 5, .opacity = 0});
  baby = level.add<Skeleton>("eating_view_baby.json", babyHome, {.scale = babyHomeScale});
  baby->setTimeScale(0.5);
  playFreely();
  bubble = level.add<Sprite>("popup_thinking.png", {658, 797}, {.scale = 0});
  thought = level.add<Sprite>("toy_1_thinking.png", farAway, {.scale = 0});
  for (int index = 0; index < toyCount; ++index) {
    toys[index] = level.add<Sprite>(numbered("%d_thumb_Play.png", index + 1), places[index].home,
                                    {.z = 2, .anchor = places[index].anchor});
  }
}

Vec2 Playroom::ringSpot(int index) { return places[index].ringSpot; }

void Playroom::thinkOf(int index) {
  thought->setPicture(numbered("toy_%d_thinking.png", index + 1));
  thought->setPosition(places[index].inBubble);
  thought->run(popIn());
  bubble->run(popIn());
  sound().play("pop_up_open 2 copy.mp3");
}

void Playroom::clear() { rearrange({390, 374}, 0.7, false); }

void Playroom::restore() { rearrange(babyHome, babyHomeScale, true); }

void Playroom::rearrange(Vec2 babyPlace, double babyScale, bool withToys) {
  whiteScreen->run(sequence(fadeIn(0.7), fadeOut(0.5)));
  // At 0.6 s the white is close to full, which it reaches at 0.7 s, so the jump is covered. The
  // arguments are captured by copy because this runs after the method has returned.
  whiteScreen->after(changeSeconds, [=, this] {
    baby->setPosition(babyPlace);
    baby->setScale(babyScale);
    // The thought goes in both directions, and stays away until the next thinkOf().
    bubble->setScale(0);
    thought->setScale(0);
    thought->setPosition(farAway);
    for (Sprite* toy : toys) toy->setVisible(withToys);
  });
}

}  // namespace wrenfield::toy_play
