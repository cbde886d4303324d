/*
 * Checks where nodes lie and what they paint on a small bare stage. Box tests compare computed
 * rectangles, while drawing tests read single pixels back through colourAt or a capture. Most
 * expected numbers follow from the test pictures, which are 20 by 10: centred on (50, 50), one
 * covers 40 to 60 across and 45 to 55 up. The left half of half.png is red and its right half
 * blue, which shows flips, seams and cuts.
 */
#include "tests/support/bare_stage.h"

namespace engine {
namespace {

using Boxes = BareStage;
using Drawing = BareStage;

// Rotation runs clockwise: turned by 90 about its lower left corner at (50, 50), the picture's
// width of 20 points down and its height of 10 points right, giving 50 to 60 across and 30 to 50
// up.
TEST_F(Boxes, FollowAnchorScaleAndRotationAlsoWhileHidden) {
  const struct {
    Look look;
    Vec2 lowerLeft, upperRight;
  } cases[] = {
      {{.opacity = 0, .hidden = true}, {40, 45}, {60, 55}},
      {{.anchor = {0, 0}, .scale = 2, .flipped = true}, {50, 50}, {90, 70}},
      {{.anchor = {0, 0}, .rotation = 90}, {50, 30}, {60, 50}},
  };
  for (const auto& [look, lowerLeft, upperRight] : cases) {
    const Rect box = scene->add<Sprite>("red.png", {50, 50}, look)->box();
    EXPECT_THAT(box.origin, IsNear(lowerLeft.x, lowerLeft.y));
    EXPECT_THAT(Vec2(box.right(), box.top()), IsNear(upperRight.x, upperRight.y));
  }
}

TEST_F(Boxes, IncludeTheirEdgesAndAFlatOneOverlapsButTakesNoTouch) {
  const auto* whole = scene->add<Sprite>("red.png", {50, 50});
  const auto* flat = scene->add<Sprite>("red.png", {50, 50}, {.scale = 0});
  EXPECT_TRUE(whole->contains({60, 55}));
  // This neighbour covers 60 to 80, so the two share just the edge at 60.
  EXPECT_TRUE(whole->overlaps(*scene->add<Sprite>("red.png", {70, 50})));
  EXPECT_TRUE(flat->overlaps(*whole));
  // At scale 0 the box shrinks to the point (50, 50), which still overlaps but does not even
  // contain itself.
  EXPECT_FALSE(flat->contains({50, 50}));
}

TEST_F(Boxes, ALayerStaysAtTheOriginAndScalesAboutItsAnchor) {
  auto* layer = scene->add(std::make_unique<Layer>(), {}, {.scale = 0.5});
  EXPECT_EQ(layer->box(), (Rect{{25, 25}, {50, 50}}));
  layer->setAnchor({0.5, 0});
  // With the anchor at the bottom edge the layer shrinks towards y = 0, so a screen height of 25
  // is 25 / 0.5 = 50 inside it.
  EXPECT_EQ(layer->box(), (Rect{{25, 0}, {50, 50}}));
  EXPECT_THAT(layer->fromScreen({50, 25}), IsNear(50, 50));
}

TEST_F(Drawing, GoesByGlobalZThenZThenTheOrderOfAdding) {
  auto* first = scene->add<Sprite>("red.png", {50, 50});
  auto* second = scene->add<Sprite>("green.png", {50, 50});
  // The child's place counts from its parent's lower left corner, (40, 45), so it lies exactly
  // over the parent, yet its negative z puts it behind.
  auto* child = second->add<Sprite>("blue.png", {10, 5}, {.z = -1});
  EXPECT_EQ(colourAt(50, 50), green);
  // Setting z files the sprite anew behind its siblings in the order of adding, so it is now drawn
  // last.
  first->setZ(0);
  EXPECT_EQ(colourAt(50, 50), red);
  // A global z takes the child out of its parent's order and above everything left at the default.
  child->setGlobalZ(0.5);
  EXPECT_EQ(colourAt(50, 50), blue);
}

TEST_F(Drawing, ChildrenTakeVisibilityButNeitherOpacityNorTheFlip) {
  auto* parent = scene->add<Sprite>("half.png", {50, 50}, {.flipped = true});
  // The child's centre lands on (40, 75), so x = 34 is in its left half: red shows that the
  // parent's flip did not reach it.
  parent->add<Sprite>("half.png", {0, 30});
  EXPECT_EQ(colourAt(44, 50), blue);
  parent->setOpacity(128);
  EXPECT_NEAR(colourAt(44, 50).blue, 128, 1);
  EXPECT_EQ(colourAt(34, 75), red);
  parent->hide();
  EXPECT_EQ(colourAt(34, 75), black);
}

TEST_F(Drawing, APictureKeepsItsPlaceInsideATransparentMargin) {
  Image image{20, 20, std::vector<Colour>(400, {0, 0, 0, 0})};
  // Rows count from the top and stage coordinates from the bottom. The sprite spans 40 to 60, so
  // column 15 is x = 55 and row 4 covers y = 55 to 56.
  image.pixels[4 * 20 + 15] = green;
  writeAsset("speck.png", image.toPng());
  EXPECT_EQ(scene->add<Sprite>("speck.png", {50, 50})->size(), (Size{20, 20}));
  EXPECT_EQ(colourAt(55, 55), green);
  EXPECT_EQ(colourAt(54, 55), black);
}

TEST_F(Drawing, ABarGrowsFromItsMidpointAlongItsAxes) {
  const struct {
    // At 50 percent an axis with rate 1 shows half its length, starting at the midpoint, and an
    // axis with rate 0 shows all of it. In the first row a midpoint of -1 acts as the bottom edge,
    // so 45 to 50 is lit: 46 is red and 53 dark.
    Vec2 midpoint, rate, lit, dark;
  } cases[] = {
      {{1, -1}, {0, 1}, {42, 46}, {42, 53}},
      {{0, 1}, {1, 0}, {42, 46}, {53, 50}},
      {{1, 1}, {1, 1}, {57, 53}, {57, 47}},
  };
  auto* bar = scene->add<Bar>("red.png", {50, 50});
  bar->setPercentage(250);
  EXPECT_EQ(bar->percentage(), 100);
  bar->run(fillTo(0.1, 50));
  wait(0.1);
  for (const auto& [midpoint, rate, lit, dark] : cases) {
    bar->setGrowth(midpoint, rate);
    EXPECT_EQ(colourAt(lit.x, lit.y), red);
    EXPECT_EQ(colourAt(dark.x, dark.y), black);
  }
}

TEST_F(Drawing, AScrollListCutsOffItsStripAndNothingElse) {
  auto* list = scene->add(std::make_unique<ScrollList>(Size{40, 20}, 80), {10, 10});
  // The list's window ends at 10 + 40 = 50, and the sprite centred there reaches from 40 to 60, so
  // its right half is cut off.
  list->strip().add<Sprite>("red.png", {40, 10});
  scene->add<Sprite>("blue.png", {80, 80});
  scene->add(std::make_unique<Lines>())->addSegment({10, 60}, {40, 60}, 3, green);
  EXPECT_EQ(colourAt(48, 20), red);
  EXPECT_EQ(colourAt(52, 20), black);
  EXPECT_EQ(colourAt(80, 80), blue);
  EXPECT_EQ(colourAt(25, 61), green);
  EXPECT_EQ(colourAt(25, 65), black);
}

TEST_F(Drawing, ACrossFadeShowsBothScenes) {
  scene->add<Sprite>("red.png", {50, 50});
  auto next = std::make_unique<Scene>();
  next->add<Sprite>("blue.png", {50, 50});
  stage.replaceScene(std::move(next), 0.3);
  // Half of the 0.3 seconds leaves each scene at half strength, 128 of 255.
  wait(0.15);
  EXPECT_NEAR(colourAt(50, 50).red, 128, 2);
  EXPECT_NEAR(colourAt(50, 50).blue, 128, 2);
  wait(0.15);
  EXPECT_EQ(colourAt(50, 50), blue);
}

TEST_F(Drawing, ALabelShowsItsLettersOutlineAndShadow) {
  borrowAsset("arial.ttf");
  const TextStyle style{.font = "arial.ttf",
                        .size = 60,
                        .colour = red,
                        .bold = true,
                        .outline = TextStyle::Outline{green, 3},
                        .shadow = TextStyle::Shadow{blue, {6, -6}}};
  scene->add(std::make_unique<Label>("H", style), {50, 50});
  // Smoothed edges blend the colours, so the test asks only that each pure one occurs somewhere.
  EXPECT_THAT(stage.capture().pixels, testing::IsSupersetOf({red, green, blue}));
}

TEST_F(Drawing, ASnapshotHoldsJustItsNodesWithTheirTransparency) {
  // Fills the background, so any green in the snapshot would mean that more than the listed nodes
  // was drawn.
  scene->add<Sprite>("green.png", {50, 50}, {.scale = 9});
  // A listed node is drawn although it is hidden, and it keeps its own opacity of 128.
  const Node* nodes[] = {scene->add<Sprite>("half.png", {50, 55}, {.opacity = 128, .hidden = true})};
  saveSnapshot("photo.png", {{40, 40}, {20, 20}}, nodes);
  // The file has to be complete before it is loaded below.
  stage.writer.finish();

  const PictureRef photo = stage.pictures.load("data/photo.png");
  const Rect whole{{}, photo->size()};
  Canvas& canvas = stage.view()->canvas();
  const Image image = canvas.paintImage(whole, whole.size, [&] { canvas.drawPicture(*photo, whole, {}, {}); });
  ASSERT_EQ(photo->size(), (Size{20, 20}));
  EXPECT_EQ(image.at(3, 3), (Colour{255, 0, 0, 128}));
  EXPECT_EQ(image.at(16, 3), (Colour{0, 0, 255, 128}));
  // The sprite covers 50 to 60 of the area's 40 to 60, which is the upper half, so row 16 stays
  // transparent.
  EXPECT_EQ(image.at(3, 16).alpha, 0);
}

TEST_F(Drawing, APictureIsSmoothWhenScaledAndSharpWhenDrawnPixelForPixel) {
  scene->add<Sprite>("half.png", {50, 50}, {.scale = 4});
  scene->add<Sprite>("red.png", {20, 90});
  scene->add<Sprite>("half.png", {50, 85});
  // Each source pixel is 4 wide here, so the pixel beside the seam mixes red and blue. The
  // unscaled sprite at y = 85 shares the picture and still has to stay sharp.
  const Colour seam = colourAt(49, 50);
  EXPECT_GT(seam.red, 0);
  EXPECT_GT(seam.blue, 0);
  EXPECT_EQ(colourAt(49, 85), red);
  EXPECT_EQ(colourAt(50, 85), blue);
}

TEST_F(Drawing, WhatCannotBeSeenIsNotDecoded) {
  // Decoding throws, so a paint that passes quietly proves that the pixels were not asked for:
  // with a clear tint, a width squashed to zero and a place outside the window.
  const Picture picture("late.png", {20, 10},
                        []() -> SdlHandle<SDL_Surface> { throw AssetError("late.png", "read"); });
  Canvas& canvas = stage.view()->canvas();
  const auto paint = [&](const Transform& place, Colour tint) {
    canvas.paintWindow({{}, {100, 100}}, [&] { canvas.drawPicture(picture, {{}, {20, 10}}, place, tint); });
  };
  EXPECT_NO_THROW(paint({}, {255, 255, 255, 0}));
  EXPECT_NO_THROW(paint({{0, 0}, {0, 1}, {50, 50}}, {}));
  EXPECT_NO_THROW(paint({.origin = {5000, 50}}, {}));
  EXPECT_THROW(paint({.origin = {50, 50}}, {}), AssetError);
}

TEST_F(Drawing, BatchesSpritesOfOnePictureAndSkipsWhatCannotBeSeen) {
  scene->add<Sprite>("half.png", {50, 50});
  scene->add<Sprite>("blue.png", {50, 50}, {.scale = 10});
  for (int x = 0; x < 100; ++x) scene->add<Sprite>("red.png", {x, 50}, {.opacity = 100 + x});
  scene->add<Sprite>("green.png", {500, 50});
  stage.draw();
  // One call is for the blue sprite, which at scale 10 covers the whole stage and so hides
  // half.png, and one for the hundred red ones, whose different opacities do not split the batch.
  // The green one lies outside.
  EXPECT_EQ(stage.view()->canvas().drawCalls(), 2);
}

}  // namespace
}  // namespace engine
