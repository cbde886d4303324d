/*
 * Sizes layers to the window and names scenes by their dynamic type.
 */
#include "engine/scene/layer.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/stage.h"

namespace engine {

Layer::Layer() {
  setSize(stage().windowSize());
  placeByCorner();
}

std::string Scene::name() const {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  const std::string qualified = demangled.get();
  // "game::Menu" gives "Menu"; without a colon, npos + 1 wraps to 0 and keeps the whole name.
  return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace engine
