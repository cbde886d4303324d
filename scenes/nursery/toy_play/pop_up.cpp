/*
 * Opens and closes the board shared by two games. Its three parts start hidden and grow together,
 * but leave in stages, at times that each game chooses. All the waits count from the call to
 * close().
 */
#include "scenes/nursery/toy_play/pop_up.h"

#include "scenes/nursery/nursery_level.h"

namespace wrenfield::toy_play {
namespace {

constexpr Look shut{.z = PopUp::z, .scale = 0, .hidden = true};
constexpr const char* clip = "pop_up_open 2 copy.mp3";

}  // namespace

PopUp::PopUp(Node& level)
    : backdrop(level.add<Sprite>("popup_back_Play.png", screenCentre, shut)),
      board(level.add<Sprite>("popup_Play.png", {382, 579}, shut)),
      panel(level.add<Sprite>("popup_panel_Play.png", {387, 138}, shut)) {}

void PopUp::open() {
  sound().play(clip);
  for (Sprite* part : {backdrop, board, panel}) part->run(sequence(show(), popIn(0.5)));
}

void PopUp::close(const std::vector<Sprite*>& pieces, const Closing& closing) {
  for (Sprite* piece : pieces) piece->after(closing.piecesWait, hide());
  for (Sprite* part : {board, panel}) {
    // The shrinking takes 0.5 s. Both games let the backdrop wait that much longer than the board,
    // as in 2.3 and 2.8, so it goes last.
    part->after(closing.boardWait, sequence(scaleTo(0.5, 0, Ease::BackOut), hide()));
  }
  backdrop->after(closing.backdropWait, sequence(playClip(clip), hide()));
}

}  // namespace wrenfield::toy_play
