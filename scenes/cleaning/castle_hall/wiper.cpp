/*
 * Pairs a draggable tool with the dirt it wipes off, and wraps the two as a step. Three constant
 * kinds supply the pictures, places, sounds and timing, so that sofa, windows and wall share one
 * path. The tool comes in, is offered after the kind's wait, and on leaving has the hall's bar
 * taken away too.
 */
#include "scenes/cleaning/castle_hall/wiper.h"

namespace wrenfield::castle_hall {
namespace {

constexpr Vec2 onSofa[] = {{257, 580}, {404, 533}, {98, 554}, {165, 471}, {302, 511}};
constexpr Vec2 onWindows[] = {{171, 801}, {80, 686}, {173, 686}, {613, 715}, {680, 500}, {680, 740}};
constexpr Vec2 onWall[] = {{431, 870}, {298, 896}, {327, 786}, {489, 774}, {549, 699}, {489, 631}};

}  // namespace

// Its `pickWait` of 0 replaces the default `arrival`, which the other two kinds keep.
constexpr Wiper::Kind Wiper::napkin{
    .tool = {"napking_thumb_castleView_Vosk.png", "napking_use_castleView_Vosk.png", {617, 82}},
    .dirt = {"sofa_dirt_%d_castleView_Vosk.png", onSofa, depth::stains, "towel_wipe.mp3", 0.77},
    .pickWait = 0};

constexpr Wiper::Kind Wiper::sponge{
    .tool = {"sponge_thumb_castleView_Vosk.png", "sponge_use_castleView_Vosk.png", {617, 88}},
    .dirt = {"window_dirt_%d_castleView_Vosk.png", onWindows, depth::grime, "Orrin_towel.mp3", 0.65},
    .soapy = true};

constexpr Wiper::Kind Wiper::mop{
    .tool = {"wall_mop_thumb_castleView_Vosk.png", "wall_mop_use_castleView_Vosk.png", {619, 86}},
    .dirt = {"wall_dust_%d_castleView_Vosk.png", onWall, depth::grime, "Orrin_broom1.mp3", 0.84}};

Wiper::Wiper(Hall& hall, const Kind& kind)
    : hall(hall), dirt(hall, kind.dirt), tool(hall, kind.tool), pickWait(kind.pickWait) {
  // A child of the sprite in the hand, so it moves along with it; for a kind that is not soapy the
  // pointer stays null.
  if (kind.soapy) bubbles = tool.inHand->add<Emitter>("bubblesSoap 2.plist", {60.1, 55.9}, {.hidden = true});
}

Step Wiper::wiping() {
  const auto come = [this] {
    tool.comeIn();
    hall.level.after(pickWait, [this] { tool.offer(dirt.cleaningWith(tool, *tool.inHand, bubbles)); });
  };
  const auto back = [this] {
    tool.leave();
    hall.takeBarAway();
  };
  return {come, back};
}

}  // namespace wrenfield::castle_hall
