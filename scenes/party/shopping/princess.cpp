/*
 * Sets the princess's figure moving once and then leaves it alone; afterwards only the bubble and
 * the request in it change, and they are shown and hidden together.
 */
#include "scenes/party/shopping/princess.h"

#include "scenes/common/design_space.h"

namespace wrenfield::shopping {
namespace {

// At this size she stands below the lowest goods and their prices.
constexpr double figureScale = 0.35;

// Items count from 0 and pictures from 1, so item 0 gives thinking_popup_1_shopping.png.
std::string requestPicture(int item) { return numbered("thinking_popup_%d_shopping.png", item + 1); }

}  // namespace

Princess::Princess(Node& level)
    : bubble(level.add<Sprite>("thinking_popup_shopping.png", {225, 865}, {.hidden = true})),
      request(level.add<Sprite>(requestPicture(0), {225, 891}, {.hidden = true})) {
  auto* figure = level.add<Skeleton>("Princess_Skeleton.json", {100, 0}, {.globalZ = 1, .scale = figureScale});
  figure->setTimeScale(0.5);
  figure->play(0, "normal");
}

void Princess::thinkOf(int item) {
  request->setPicture(requestPicture(item));
  request->show();
  bubble->show();
}

void Princess::stopThinking() {
  request->hide();
  bubble->hide();
}

}  // namespace wrenfield::shopping
