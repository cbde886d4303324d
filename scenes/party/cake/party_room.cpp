/*
 * Builds the room undecorated, lets buttons put the ornaments in, and shows it again at the end
 * with the cake. The constructor adds the sprites from back to front, and add() hides those that
 * belong to a button. open() brings the table and the buttons; the last tap brings the gifts and
 * the cradle and then calls back. leave() and showWithCake() just switch visibility, so the room
 * returns as it was decorated.
 */
#include "scenes/party/cake/party_room.h"

namespace wrenfield::cake {
namespace {

constexpr Vec2 ceiling{384, 1024};
constexpr Vec2 tablePlace{405, 240};
// Things are placed this far off to the side and later brought in by the same distance: the table
// starts at x 405 - 1000 = -595.
constexpr Vec2 furnitureWay{1000, 0};
constexpr Vec2 giftWay{500, 0};
constexpr OrnamentButtons::Row buttonRow{
    .pictures = "button_%d_deco.png", .first = {105, 60}, .pitch = 100, .scale = 0.9, .arrowSpot = {450, 30}};

constexpr std::pair<const char*, Vec2> cakePieces[] = {
    {"Plate_cake.png", {405, 375}},       {"cake_cake.png", {399, 444}},
    {"cake_back_1_cake.png", {399, 436}}, {"cake_up_1_cake.png", {400, 498}},
    {"cake_up_3_cake.png", {403, 538}},   {"cake_up_2_cake.png", {400, 499}},
};

}  // namespace

PartyRoom::PartyRoom(DecoLevel& level)
    : layer(level.add(std::make_unique<Layer>())), buttons(level, *layer, buttonRow) {
  layer->add<Sprite>("decorate_view_bg_deco.png", screenCentre);
  auto* garland = addSwinging("toran_deco.png", ceiling, 1, 1);
  auto* lights = layer->add<Sprite>("light_use_deco.png", ceiling, {.anchor = {0.5, 1}});
  addCurtains();
  auto* backLeft = addSwinging("back_balloon_left_deco.png", {212, 664}, 0.25, 3);
  auto* backRight = addSwinging("back_balloon_right_deco.png", {556, 664}, 0.25, 3);
  auto* flowers = layer->add<Sprite>("flower_port_deco.png", {112, 578});
  addCradle();
  auto* sideLeft = addSwinging("sied_balloon_left_deco.png", {25, 315}, 0.15, 3);
  auto* sideRight = addSwinging("sied_balloon_right_deco.png", {743, 315}, 0.15, 3);
  leftGifts = layer->add<Sprite>("decorate_view_bg_rifgt_gift_box_deco.png", Vec2{15, 150} - giftWay);
  rightGifts = layer->add<Sprite>("decorate_view_bg_left_gift_box_deco.png", Vec2{753, 175} + giftWay);
  table = layer->add<Sprite>("table_deco.png", tablePlace - furnitureWay);
  auto* cloth = layer->add<Sprite>("table_cloth_deco.png", tablePlace);
  auto* treats = layer->add<Sprite>("tabel_object_use_deco.png", {410, 394});
  auto* stars = layer->add<Sprite>("tabel_+star_deco.png", tablePlace);
  // The pieces of the cake have a layer of their own, so that one call shows them all. It is added
  // after the table and its cloth, and so is drawn over them.
  cake = layer->add(std::make_unique<Layer>(), {}, {.hidden = true});
  for (const auto& [file, place] : cakePieces) cake->add<Sprite>(file, place, {.scale = 0.4});

  // The order of these calls picks the buttons' pictures: the treats get number 1, the garland
  // number 7. Pieces in one call appear at the same tap; the stars have no burst because the cloth
  // under them has one.
  buttons.add({{treats, 1}});
  buttons.add({{cloth, 2}, {stars}});
  buttons.add({{flowers, 3}});
  buttons.add({{sideLeft, 4}, {sideRight, 1}});
  buttons.add({{backLeft, 2}, {backRight, 3}});
  buttons.add({{lights, 4}});
  buttons.add({{garland, 1}});
}

// The anchor is the point that the sprite swings about: 1 is the top edge, from which the garland
// hangs, and 0.15 or 0.25 is low down, for the balloons.
Sprite* PartyRoom::addSwinging(const char* file, Vec2 place, double anchorY, double degrees) {
  auto* sprite = layer->add<Sprite>(file, place, {.anchor = {0.5, anchorY}});
  sprite->run(forever(rotateTo(1, degrees), rotateTo(1, -degrees)));
  return sprite;
}

void PartyRoom::addCurtains() {
  for (auto* curtain : {layer->add<Sprite>("curtain_left_deco.png", {0, 748}, {.anchor = {0, 0.5}}),
                        layer->add<Sprite>("curtain_right_deco.png", {768, 748}, {.anchor = {1, 0.5}})}) {
    // No width but full height: with the anchor on the outer edge, the curtain is drawn from the
    // side of the screen towards the middle.
    curtain->setScale({0, 1});
    curtain->after(1, scaleTo(2, 1));
  }
}

void PartyRoom::addCradle() {
  auto* back = layer->add<Sprite>("back_cradel_deco.png", screenCentre - furnitureWay);
  auto* baby = layer->add<Skeleton>("care_view_baby.json", Vec2{360, 450} - furnitureWay, {.scale = 0.5});
  baby->setTimeScale(0.5);
  baby->play(0, "normal");
  // The front is added last, so that the baby lies between the two halves. The three are kept
  // together because they have to slide in as one.
  cradle = {back, baby, layer->add<Sprite>("front_cradel_deco.png", screenCentre - furnitureWay)};
}

void PartyRoom::open(Callback decorated) {
  // The table is in place at 3 + 3 = 6 s, shortly before the buttons begin to rise at 6.5 s.
  table->after(3, sequence(playClip("tool_come.mp3"), slide(tablePlace, 3)));
  buttons.offer(6.5, [this, decorated] {
    bringGiftsAndCradle();
    decorated();
  });
}

void PartyRoom::bringGiftsAndCradle() {
  sound().play("tool_come.mp3");
  leftGifts->after(0.5, sequence(playClip("tool_come.mp3"), moveBy(1, giftWay, Ease::BackInOut)));
  rightGifts->after(0.5, moveBy(1, -giftWay, Ease::BackInOut));
  // The cradle stands still after 3.5 s, before the level's flash begins at 4 s.
  for (Node* piece : cradle) piece->after(0.5, moveBy(3, furnitureWay, Ease::BackInOut));
}

void PartyRoom::leave() {
  layer->hide();
  // The buttons are on the layer and would come back with it in showWithCake() if they were not
  // hidden themselves.
  buttons.hide();
}

void PartyRoom::showWithCake() {
  cake->show();
  layer->show();
}

}  // namespace wrenfield::cake
