/*
 * Sets up a small silent stage, drawn offscreen, for tests of the engine. Its assets come from a
 * temporary folder that starts with four plain pictures, and warnings are collected in `warnings`
 * instead of being printed.
 */
#include "tests/support/bare_stage.h"

#include <fstream>

#include "desktop/command_line.h"

namespace engine {
namespace {

std::string twoColourPicture(Colour left, Colour right) {
  Image image{20, 10, {}};
  // Columns 0 to 9 of a row take the left colour: pixel 25 is in column 5, so it is `left`.
  for (int pixel = 0; pixel < 200; ++pixel) image.pixels.push_back(pixel % 20 < 10 ? left : right);
  return image.toPng();
}

}  // namespace

BareStage::BareStage()
    : stage({.files = {folder.path(), folder.path() / "data"},
             .window = {.size = Size{100, 100}, .offscreen = true},
             .openSound = openSilentOutput,
             .seed = 1}) {
  logSinks().warning = [this](std::string_view text) { warnings.emplace_back(text); };
  writeAsset("red.png", twoColourPicture(red, red));
  writeAsset("green.png", twoColourPicture(green, green));
  writeAsset("blue.png", twoColourPicture(blue, blue));
  writeAsset("half.png", twoColourPicture(red, blue));

  stage.openView("test");
  stage.replaceScene(std::make_unique<Scene>());
  stage.step();
  scene = stage.scene();
}

// The warning sink holds `this`, so it must not outlive the object.
BareStage::~BareStage() { logSinks() = {}; }

void BareStage::writeAsset(const std::string& name, std::string_view bytes) const {
  std::ofstream(folder.path() / name, std::ios::binary) << bytes;
}

void BareStage::borrowAsset(const std::string& name) const {
  std::filesystem::copy_file(wrenfield::bundledAssets() / name, folder.path() / name);
}

void BareStage::wait(double seconds) {
  // Rounds to whole frames: 0.25 s makes 15 steps, and less than half a frame makes none.
  for (long frames = std::lround(seconds * 60); frames > 0; --frames) stage.step();
}

}  // namespace engine
