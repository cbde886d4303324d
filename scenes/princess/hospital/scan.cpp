/*
 * Spreads gel on her bump and rubs a scanner over it until a picture appears. `gelSpot` links the
 * two steps: it is the target for the nozzle, grows into view in `squeezeGel`, and is then the
 * surface the scanner must touch. The opacity of `xrayImage` doubles as the count of scanning
 * done, so an early release loses no progress.
 */
#include "scenes/princess/hospital/scan.h"

#include "scenes/common/reach.h"

namespace wrenfield::hospital {
namespace {

// The hand ends where its finger brings the nozzle onto the spot.
constexpr HintPath gelToBump{{190, 118}, {582, 280}};
constexpr HintPath scannerToBump{{190, 118}, {450, 226}};
constexpr Vec2 nozzle{-107, -46};
constexpr Vec2 scannerHead{-40, 100};
// Any higher, the end of the cord would come on screen.
constexpr Reach scannerReach{.top = {396, 395}};
constexpr Vec2 panelPlace{130, 1015};
constexpr Vec2 imagePlace{135, 626};
constexpr Wing ceiling{0, 1};
constexpr int strokesForThePicture = 250;

Action squeeze() {
  std::vector<Action> steps;
  // Six scalings of 0.1 s take 0.6 s, and the last restores the tool's full size.
  for (const Vec2 scale : {Vec2{0.8, 1}, {1, 0.8}, {1, 1}, {1.1, 0.9}, {0.9, 1}, {1, 1}})
    steps.push_back(scaleTo(0.1, scale));
  return sequence(std::move(steps));
}

}  // namespace

Scan::Scan(Ward& ward)
    : ward(ward),
      level(ward.level),
      gelSpot(level.add<Sprite>("cream_ani_1_princess.png", {430, 199}, {.scale = 0, .opacity = 0})),
      gel(ward.addTool("jell_thumb_princess.png", "jell_use_princess.png")),
      scanner(ward.addTool("thumb_scanner_princess.png", "scanner_use_princess.png", {.anchor = {0.5, 0.8}})),
      xrayPanel(level.add<Sprite>("x_ray_princess.png", parked(panelPlace, ceiling))),
      xrayImage(level.add<Sprite>("x_ray_image_princess.png", imagePlace, {.opacity = 0})) {}

Step Scan::spreadingGel() {
  return ward.carrying(gel, gelToBump, {.dragged = [this](Vec2 finger) { carryGel(finger); }});
}

void Scan::carryGel(Vec2 finger) {
  if (level.probeAt(finger + nozzle).overlaps(*gelSpot)) squeezeGel();
}

void Scan::squeezeGel() {
  ward.snap(gel, {571, 277});
  gel.inHand->after(0.6, sequence(playClip("cream_squeez.mp3"), squeeze()));
  gelSpot->after(0.5, together(scaleTo(0.2, 1), fadeIn(0.2)));
  // Starts after the spot has grown, at 0.5 + 0.2 = 0.7 s; picture 1 is already on it, so the
  // frames begin at 2.
  gelSpot->after(0.8, frames("cream_ani_%d_princess.png", 2, 4, 0.3));
  gel.flyBack(2.7);
  level.celebrate(herCheek, 2.7);
  level.steps.finish(3.5);
}

Step Scan::scanning() {
  const Step onTray = ward.carrying(scanner, scannerToBump,
                                    {.clip = "BB_Cream.mp3", .dragged = [this](Vec2 finger) { scan(finger); }});
  const auto come = [this, onTray] {
    onTray.come();
    xrayPanel->run(sequence(moveTo(0.5, panelPlace + ceiling * 30), moveTo(0.5, panelPlace)));
  };
  const auto back = [this, onTray] {
    onTray.back();
    gelSpot->run(fadeOut(0.5));
    xrayPanel->run(goOut(panelPlace, ceiling));
    // The image is a sprite of its own, so it has to be sent out beside the panel.
    xrayImage->run(goOut(imagePlace, ceiling));
  };
  return {come, back};
}

void Scan::scan(Vec2 finger) {
  scannerReach.hold(*scanner.inHand);
  if (!level.probeAt(finger + scannerHead).overlaps(*gelSpot)) return;
  level.workClip.resume();
  // Each drag on the gel adds 1 to an opacity that begins at 0, so the 250th completes the
  // picture, and the jump to 255 makes it fully opaque.
  xrayImage->setOpacity(xrayImage->opacity() + 1);
  if (xrayImage->opacity() < strokesForThePicture) return;

  level.workClip.stop();
  xrayImage->setOpacity(255);
  scanner.withdraw();
  scanner.flyBack(0.5);
  level.celebrate(herWaist, 0);
  level.steps.finish(1.5);
}

}  // namespace wrenfield::hospital
