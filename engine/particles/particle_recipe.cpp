/*
 * Turns a particle file, an XML property list, into a ParticleRecipe and rejects values that the
 * emitter could not work with. PropertyList parses the document once and groups the elements by
 * key, whether a value stands alone or in an array. load() then asks for each key by name, with a
 * fallback where it is absent. Malformed XML, bad numbers or colours and values out of bounds all
 * end in an AssetError that names the file.
 */
#include "engine/particles/particle_recipe.h"

#include <charconv>
#include <map>
#include <pugixml.hpp>

#include "engine/stage.h"

namespace engine {
namespace {

/// The top dictionary of an XML property list. Each key may hold one value or an array of them.
class PropertyList {
 public:
  explicit PropertyList(const std::string& file) : file(file) {
    const std::string text = stage().files.readAsset(file);
    const auto parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw AssetError(file, std::string("not a property list (") + parsed.description() + ")");
    // Without a "plist" or "dict" the nodes are null and the loop does not run; load() then fails
    // for want of pictures.
    for (const auto key : document.child("plist").child("dict").children("key")) {
      const auto value = key.next_sibling();
      auto& items = values[key.child_value()];
      // A lone value is stored itself, and the loop below passes over its text, which is no
      // element. Of an array only the elements are stored. A key that occurs twice collects the
      // items of both.
      if (std::string_view(value.name()) != "array") items.push_back(value);
      for (const auto item : value.children()) {
        if (item.type() == pugi::node_element) items.push_back(item);
      }
    }
  }

  std::vector<std::string> texts(const std::string& key) {
    std::vector<std::string> found;
    for (const auto item : values[key]) found.emplace_back(item.child_value());
    return found;
  }

  // A single value serves as both ends, and an array gives its first and last: 2 and 5 make 2 to
  // 5. An empty array counts as an absent key.
  ParticleRecipe::Range range(const std::string& key, ParticleRecipe::Range otherwise = {}) {
    const auto items = texts(key);
    return items.empty() ? otherwise
                         : ParticleRecipe::Range{parse(key, items.front()), parse(key, items.back())};
  }

  double number(const std::string& key, double otherwise = 0) { return range(key, {otherwise, otherwise}).low; }

  bool flag(const std::string& key) {
    // A property list writes a boolean as an element named "true", so the name is tested; a string
    // that says "true" does not count.
    return !values[key].empty() && std::string_view(values[key].front().name()) == "true";
  }

  void require(bool holds, const std::string& problem) const {
    if (!holds) throw AssetError(file, problem);
  }

 private:
  double parse(const std::string& key, const std::string& text) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be used up to its terminator, so "5px" fails. from_chars also accepts "inf"
    // and "nan", hence the test for a finite value.
    require(error == std::errc() && *end == '\0' && std::isfinite(value), "\"" + key + "\" is not a number");
    return value;
  }

  std::string file;
  // Owns the nodes that `values` refers to, so it must live as long as they are used.
  pugi::xml_document document;
  std::map<std::string, std::vector<pugi::xml_node>> values;
};

Colour parseColour(const PropertyList& list, const std::string& text) {
  unsigned rgb = 0;
  // Parsing stops at the first character that is no hex digit, so reaching the terminator proves
  // all six. "#ff8000" gives 255, 128, 0.
  list.require(text.size() == 7 && text[0] == '#' && *std::from_chars(&text[1], &text[7], rgb, 16).ptr == '\0',
               "\"" + text + "\" is not a colour");
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb)};
}

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& file) {
  PropertyList list(file);
  ParticleRecipe recipe;
  for (const auto& name : list.texts("pictures")) recipe.pictures.push_back(stage().pictures.load(name));
  for (const auto& text : list.texts("colours")) recipe.colours.push_back(parseColour(list, text));
  // Emitter::emit() takes a remainder by the number of colours, which must not be 0.
  if (recipe.colours.empty()) recipe.colours.emplace_back();
  recipe.duration = list.number("duration", -1);
  recipe.rate = list.number("rate");
  recipe.life = list.range("life");
  recipe.x = list.range("x");
  recipe.y = list.range("y");
  recipe.direction = list.range("direction", {0, 360});
  recipe.speed = list.range("speed");
  recipe.size = list.range("size");
  recipe.turn = list.range("turn");
  recipe.spin = list.range("spin");
  recipe.growth = list.number("growth", 1);
  recipe.gravity = list.number("gravity");
  recipe.drag = list.number("drag");
  // Emitter::draw() multiplies this into an 8-bit alpha, which a larger factor could overflow.
  recipe.opacity = std::clamp(list.number("opacity", 1), 0.0, 1.0);
  recipe.glows = list.flag("glows");
  recipe.trails = list.flag("trails");

  list.require(!recipe.pictures.empty(), "it names no \"pictures\"");
  list.require(recipe.rate > 0 && recipe.rate <= 10000, "\"rate\" must be above 0 and at most 10000");
  // Emitter::draw() divides a particle's age by its life, so neither end may be 0.
  list.require(recipe.life.low > 0 && recipe.life.high > 0, "\"life\" must be above 0");
  list.require(recipe.size.low > 0, "\"size\" must be above 0");
  return recipe;
}

}  // namespace engine
