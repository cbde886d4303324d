/*
 * Covers her with bubbles in two steps, first in her hair with a hand and then on her body with
 * the soap. Both sets of bubbles are laid out at the start, invisible, and both steps pass theirs
 * to the same scrubbing routine with the same stroke, which rubs them in bit by bit. The bubbles
 * are public, so they can be reached after these steps are over.
 */
#include "scenes/princess/princess_bath/lather.h"

namespace wrenfield::princess_bath {
namespace {

constexpr Vec2 foamPlaces[] = {
    {255, 439}, {293, 447}, {331, 450}, {356, 465}, {326, 479}, {288, 478}, {251, 483}, {264, 528}, {304, 514},
    {296, 554}, {268, 574}, {295, 598}, {276, 617}, {308, 640}, {288, 654}, {309, 688}, {332, 677}, {334, 723},
    {366, 703}, {373, 741}, {405, 709}, {420, 741}, {457, 726}, {438, 696}, {461, 677}, {486, 699}, {503, 670},
    {476, 648}, {489, 619}, {519, 637}, {525, 599}, {496, 585}, {495, 546}, {502, 549}, {530, 561}, {530, 528},
    {489, 516}, {473, 489}, {448, 470}, {464, 450}, {511, 497}, {541, 501}, {544, 472}, {518, 470}, {493, 470},
    {494, 441}, {526, 433}, {552, 434}, {247, 506}, {278, 472},
};
constexpr Vec2 soapPlaces[] = {
    {195, 109}, {215, 149}, {225, 194}, {234, 244}, {240, 293}, {245, 336}, {252, 390}, {308, 399},
    {295, 357}, {351, 363}, {362, 406}, {402, 440}, {419, 399}, {414, 365}, {470, 406}, {465, 363},
    {514, 395}, {540, 354}, {552, 312}, {560, 261}, {567, 216}, {580, 178}, {587, 132}, {514, 111},
    {501, 161}, {486, 214}, {439, 210}, {453, 161}, {462, 114}, {408, 111}, {362, 112}, {314, 109},
    {277, 108}, {289, 155}, {305, 201}, {356, 205}, {397, 209}, {333, 161}, {377, 161}, {418, 159},
};
// Raises every bubble above its listed place: {255, 439} becomes {255, 447}.
constexpr Vec2 lift{0, 8};

Parts addBubbles(Node& level, const char* picture, std::span<const Vec2> places) {
  Parts bubbles;
  for (const Vec2 place : places) {
    bubbles.push_back(level.add<Sprite>(picture, place + lift, {.opacity = 0}));
    // The pulse runs from the start, so a bubble already throbs when it begins to show.
    bubbles.back()->run(pulse(1.1, 2));
  }
  return bubbles;
}

Stroke workUp(Sprite& bubble, const Node& tool) { return rubIn(bubble, tool, 3, 250); }

}  // namespace

// The bubbles are declared before the room and so are made before that member is set; `room` here
// means the parameter, which is valid throughout. The tools are added later and are drawn over the
// bubbles.
Lather::Lather(Bathroom& room)
    : foamBubbles(addBubbles(room.level, "shampoo_bubble_bath.png", foamPlaces)),
      soapBubbles(addBubbles(room.level, "soap_bubble_bath.png", soapPlaces)),
      room(room),
      massageHand(room.level, room.level.add<Sprite>("pampering_hand_Quenby.png", farAway)),
      soap(room.addTool("soap_thumb_bath.png", "soap_use_bath.png")) {}

Step Lather::massaging() {
  const auto come = [this] {
    room.toolTray.bring(massageHand, trayPlace);
    // Asks for 49 of the 50 foam bubbles, so a single one that is hard to reach does not hold up
    // the step.
    offerScrub(room, massageHand,
               {.hint = trayToHair,
                .clip = "rubbing_soap.mp3",
                .parts = foamBubbles,
                .partsNeeded = 49,
                .percentPerStroke = 0.0237,
                .burstPlace = herHair,
                .stroke = workUp});
  };
  // The hand draws back by 30 and then goes out on the left, while the tray's own side is the
  // right.
  const auto leave = [this] {
    const Vec2 gone = parked(trayPlace, leftWing);
    massageHand.travelTo(gone, sequence(moveBy(0.5, {-30, 0}), moveTo(0.5, gone)));
  };
  return {.come = come, .back = leave};
}

Step Lather::soaping() {
  return room.toolTray.carrying(soap, {627, 81}, [this] {
    // As with the foam, one may be missed: 39 of the 40 soap bubbles are asked for.
    offerScrub(room, soap,
               {.hint = trayToBody,
                .clip = "rubbing_soap.mp3",
                .parts = soapBubbles,
                .partsNeeded = 39,
                .percentPerStroke = 0.0297,
                .burstPlace = herHair,
                .stroke = workUp});
  });
}

}  // namespace wrenfield::princess_bath
