/*
 * Lets the jars be poured into the bowl one at a time and in any order. A drag that brings a jar's
 * lip over the bowl starts the pour, which withdraws all the jars, plays its timed animation and
 * offers those left when the praise comes. The constants for each kind hold the pictures and
 * times, and the poured flags decide what is offered again and when the owner is told that all is
 * done.
 */
#include "scenes/princess/princess_bath/ingredients.h"

#include "scenes/common/frames.h"

namespace wrenfield::princess_bath {

// What sets one ingredient apart from another. An ingredient keeps only a reference to its kind,
// so a kind has to live as long as the level; the constants below do.
struct Ingredients::Kind {
  const char* jar;
  Vec2 place;
  const char* layer;
  Vec2 layerPlace;
  const char* clip;
  const char* framePattern;
  int frames;
  /// From the start of the pour.
  double clipEnds;
  // The jars that are left are offered again at this moment too.
  double praiseComes;
  // Counted from when the bowl's front appears, half a second into the pour: 2.7 hides it after
  // 3.2 seconds.
  double frontStays;
  // Vertical scale of the jar in hand; 1 leaves it as it is.
  double heightOncePicked = 1;
};

namespace {

constexpr HintPath shelfToBowl{{416, 703}, {401, 394}};
// The lip is above the finger: a finger at {400, 250} pours at {380, 350}.
constexpr Vec2 lipFromFinger{-20, 100};

constexpr Ingredients::Kind roseWater{.jar = "rose_bottle_thumb_bath.png",
                                      .place = {189, 647},
                                      .layer = "bowl_rose_water_bath.png",
                                      .layerPlace = {380, 354},
                                      .clip = "pour_milk copy.mp3",
                                      .framePattern = "rose_bottle_animation_%d_bath.png",
                                      .frames = 3,
                                      .clipEnds = 2,
                                      .praiseComes = 2.2,
                                      .frontStays = 2.2,
                                      .heightOncePicked = 0.9};
constexpr Ingredients::Kind sandalwood{.jar = "sandal_wood_powder_thumb_bath.png",
                                       .place = {353, 631},
                                       .layer = "bowl_sandal_wood_powder_bath.png",
                                       .layerPlace = {371, 369},
                                       .clip = "pawder copy.mp3",
                                       .framePattern = "sandal_wood-powder_animation_%d_bath.png",
                                       .frames = 5,
                                       .clipEnds = 2.5,
                                       .praiseComes = 2.6,
                                       .frontStays = 2.7};
constexpr Ingredients::Kind clay{.jar = "clay_bowl_thumb_bath.png",
                                 .place = {561, 608},
                                 .layer = "bowl_clay_bath.png",
                                 .layerPlace = {383, 373},
                                 .clip = "pawder copy.mp3",
                                 .framePattern = "clay_animation_%d_bath.png",
                                 .frames = 5,
                                 .clipEnds = 2.5,
                                 .praiseComes = 2.6,
                                 .frontStays = 2.7};

Action tipping(const Ingredients::Kind& kind) {
  std::vector<std::string> frames = numberedFrames(kind.framePattern, 1, kind.frames);
  // The jar's own picture comes last, so that it goes back to the shelf looking as before. Rose
  // water plays its frames 1 to 3 and then this one.
  frames.emplace_back(kind.jar);
  return sequence(rotateTo(0.5, -10), delay(0.1), animate(frames, 0.5), rotateTo(0.3, 0),
                  moveTo(0.5, kind.place));
}

}  // namespace

Ingredients::Ingredient::Ingredient(Level& level, const Kind& kind)
    : kind(kind),
      layer(level.add<Sprite>(kind.layer, kind.layerPlace, {.scale = 0})),
      jar(level, level.add<Sprite>(kind.jar, kind.place, {.scale = 0})) {}

Ingredients::Ingredients(OnTouchesLevel& level, const Node& bowl)
    : level(level),
      bowl(bowl),
      ingredients{Ingredient(level, roseWater), Ingredient(level, sandalwood), Ingredient(level, clay)},
      popupBowlFront(level.add<Sprite>("main_bowl_front_bath.png", {376, 349}, {.z = 5, .hidden = true})) {}

Parts Ingredients::jars() const {
  Parts jars;
  for (const Ingredient& ingredient : ingredients) jars.push_back(ingredient.jar.button);
  return jars;
}

Parts Ingredients::layers() const {
  Parts layers;
  for (const Ingredient& ingredient : ingredients) layers.push_back(ingredient.layer);
  return layers;
}

void Ingredients::offerSoon(Callback whenAllPoured) {
  allPoured = std::move(whenAllPoured);
  level.showHint(shelfToBowl, 0.7);
  // The jars take half a second to pop in, so they have reached full size before they can be
  // picked.
  level.after(1, [this] { offerThoseLeft(); });
}

void Ingredients::offerThoseLeft() {
  for (Ingredient& ingredient : ingredients) {
    if (!ingredient.poured) offer(ingredient);
  }
}

void Ingredients::offer(Ingredient& ingredient) {
  const auto picked = [&ingredient] {
    // Over the other jars but under popupBowlFront, which is at 5 and has to cover the stream.
    ingredient.jar.inHand->setZ(3);
    ingredient.jar.inHand->setScale({1, ingredient.kind.heightOncePicked});
  };
  const auto dragged = [this, &ingredient](Vec2 finger) {
    if (level.probeAt(finger + lipFromFinger).overlaps(bowl)) pour(ingredient);
  };
  level.offer(ingredient.jar, {.clip = ingredient.kind.clip,
                               .returnEase = Ease::None,
                               .picked = picked,
                               .dragged = dragged,
                               .released = [this] { level.showHint(shelfToBowl); }});
}

void Ingredients::pour(Ingredient& ingredient) {
  const Kind& kind = ingredient.kind;
  // Only one pour can run at a time, since the jars share the work clip and the bowl's front.
  for (Ingredient& each : ingredients) each.jar.withdraw();
  // Set before the check at the end and before the next offer, which both read it.
  ingredient.poured = true;

  ingredient.jar.inHand->setPosition({480, 466});
  ingredient.jar.inHand->run(tipping(kind));
  ingredient.layer->after(0.5, scaleTo(0.8, 1));
  // Cancels the hiding left over from the last pour. After rose water the jars are back at 2.2
  // seconds but the front hides at 2.7, so a quick next pour would lose its cover.
  popupBowlFront->stopActions();
  popupBowlFront->after(0.5, sequence(show(), delay(kind.frontStays), hide()));
  // The sound waits until the jar has tilted, which takes half a second; for rose water it runs
  // from 0.6 to 2 seconds.
  level.after(0.6, [this] { level.workClip.resume(); });
  level.after(kind.clipEnds, [this] { level.workClip.stop(); });

  level.celebrate({375, 503}, kind.praiseComes);
  level.after(kind.praiseComes, [this] { offerThoseLeft(); });
  // When this was the last one, the offer scheduled above finds nothing left to hand out.
  if (std::ranges::all_of(ingredients, &Ingredient::poured)) allPoured();
}

}  // namespace wrenfield::princess_bath
