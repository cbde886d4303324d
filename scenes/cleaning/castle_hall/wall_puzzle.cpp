/*
 * Mends the wall in a pop-up where nine pieces go to their places in a fixed order. currentPiece
 * drives it all: it says which piece fits, whose shadow shows and which pieces lie in the panel. A
 * tap on the wall opens the pop-up, and then pieces are offered, carried and fitted until the last
 * one closes it. The pieces share one sprite in the hand, so they are offered and withdrawn
 * together.
 */
#include "scenes/cleaning/castle_hall/wall_puzzle.h"

namespace wrenfield::castle_hall {
namespace {

constexpr Vec2 grid[] = {{181, 689}, {383, 689}, {586, 689}, {181, 515}, {383, 515},
                         {586, 515}, {182, 341}, {383, 341}, {586, 341}};
constexpr Vec2 slots[] = {{124, 107}, {254, 107}, {384, 107}, {514, 107}, {644, 107}};
constexpr const char* piecePictures = "wall_piece_%d_castleView_Vosk.png";
constexpr const char* popUpClip = "open_the_popup 2.mp3";

constexpr Burst sparkles[] = {
    {"progressDone.plist", "sparkle1.mp3", 0.5, 0.5, 100},
    {"startBlink.plist", "sparkle1.mp3", 0.5, 1, 100},
    {"newParticles_1_.plist", "coloring_selected.mp3", 0.5, 0.5, 100},
    {"newParticles_2_.plist", "coloring_selected.mp3", 0.5, 0.5, 100},
    {"newParticles_3.plist", "Change_Sound.mp3", 0.5, 0.5, 100},
};

}  // namespace

WallPuzzle::Piece::Piece(Level& level, Node& popUp, Sprite* inHand, int number)
    : tool(level, popUp.add<Sprite>(numbered("panel_wall_piece_%d_castleView_Vosk.png", number), farAway),
           inHand),
      shadow(popUp.add<Sprite>(numbered("wall_piece_%d_shadow_castleView_Vosk.png", number), grid[number - 1],
                               {.hidden = true})),
      onWall(popUp.add<Sprite>(numbered(piecePictures, number), grid[number - 1], {.hidden = true})) {}

WallPuzzle::WallPuzzle(Hall& hall)
    : hall(hall),
      level(hall.level),
      wallSpot(hall.addZone({327, 664}, 3)),
      popUp(level.add(std::make_unique<Layer>(), {}, {.scale = 0})),
      inHand(level.add<Sprite>(numbered(piecePictures, 1), offStage, {.hidden = true})) {
  popUp->add<Sprite>("tranceperite_bg_castleView_Vosk.png", screenCentre);
  popUp->add<Sprite>("popup_panel_castleView_Vosk.png", screenCentre);
  popUp->add<Sprite>("Panel_castleView_Vosk.png", {384, 106});
  // Later callbacks hold references to the pieces, so none may be added or removed after this.
  for (int number = 1; number <= std::ssize(grid); ++number) pieces.emplace_back(level, *popUp, inHand, number);
  pieces.front().shadow->show();
  layOutPanel();
}

Step WallPuzzle::mending() {
  const auto come = [this] {
    level.arrow.ArrowCome({374, 631}, 0);
    level.after(0.3, [this] { level.awaitTap(wallSpot, [this] { open(); }); });
  };
  return {.come = come, .comesQuietly = true};
}

void WallPuzzle::open() {
  level.arrow.ArrowHide();
  sound().play("button_touch.mp3");
  popUp->run(scaleTo(0.5, 1));
  level.after(0.2, playClip(popUpClip));
  mendedWall = stage().pictures.load("castle_hall_bg_2_castleView_Vosk.png");
  // The pop-up reaches full size at 0.5 s, so the wall changes behind it.
  level.after(0.6, [this] { hall.background->setPicture(mendedWall->name()); });
  level.after(0.7, [this] { offerPieces(); });
}

// Five slots slide along the pieces, with the current one in the first slot. With currentPiece at
// 2, indexes 2 to 6 fill the slots and the others go far away; at 7 only two slots are filled. The
// pickup point moves too, so that a released piece returns to its new slot.
void WallPuzzle::layOutPanel() {
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const bool inPanel = index >= currentPiece && index < currentPiece + std::size(slots);
    Tool& tool = pieces[index].tool;
    tool.pickupPoint = inPanel ? slots[index - currentPiece] : farAway;
    tool.button->setPosition(tool.pickupPoint);
  }
}

void WallPuzzle::offerPieces() {
  for (Piece& piece : pieces) {
    piece.tool.offer({.picked = [this, &piece] { pick(piece); },
                      .dragged = [this, &piece](Vec2) { carry(piece); },
                      .released = [this] { letGo(); }});
  }
}

void WallPuzzle::withdrawPieces() {
  for (Piece& piece : pieces) piece.tool.withdraw();
}

void WallPuzzle::pick(Piece& piece) {
  // The button stays visible in the panel while the shared sprite takes on this piece's picture.
  piece.tool.button->show();
  inHand->setPicture(piece.onWall->file());
}

void WallPuzzle::carry(Piece& piece) {
  // Any piece in the panel can be carried, but only the current one fits; another one held over
  // the shadow has no effect.
  if (&piece == &pieces[currentPiece] && inHand->overlaps(*piece.shadow)) fit(piece);
}

// All pieces share the sprite in the hand, so all rest while it flies back.
void WallPuzzle::letGo() {
  withdrawPieces();
  level.after(restSeconds, [this] { offerPieces(); });
}

void WallPuzzle::fit(Piece& piece) {
  withdrawPieces();
  inHand->hide();
  piece.shadow->hide();
  piece.onWall->show();
  ToolComplete(piece.onWall->position());
  level.praiseAfter(0.1);
  // Raised before the panel is laid out, so the remaining pieces move up one slot.
  ++currentPiece;
  layOutPanel();
  // Tested before the index below, which would be out of range after the ninth piece.
  if (currentPiece == pieces.size()) return close();

  // The next shadow shows at 0.5 s, just before the pieces can be picked again at 0.6 s.
  pieces[currentPiece].shadow->after(0.5, show());
  level.after(0.6, [this] { offerPieces(); });
}

void WallPuzzle::close() {
  // The pop-up waits 1 s and is gone at 1.5 s, so the burst at 1.7 s plays over the mended wall.
  popUp->after(1, scaleTo(0.5, 0));
  level.after(1.2, playClip(popUpClip));
  level.after(1.7, [this] { level.burst(bursts::halfScreen, {295, 645}); });
  level.steps.moveOn(2);
}

void WallPuzzle::ToolComplete(Vec2 place) {
  level.burst(sparkles[stage().random.below(std::size(sparkles))], place);
}

}  // namespace wrenfield::castle_hall
