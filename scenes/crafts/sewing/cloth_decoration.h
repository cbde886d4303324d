#pragma once

#include <optional>

#include "scenes/crafts/sewing/decorating.h"
#include "scenes/crafts/sewing/ironing.h"
#include "scenes/crafts/sewing/spraying.h"
#include "scenes/crafts/sewing/tailoring.h"
#include "scenes/crafts/sewing/tracing.h"
#include "scenes/crafts/sewing/unrolling.h"

namespace wrenfield::sewing {

/// Level 8: one of four dresses is chosen, and made from a roll of fabric.
class cloth_decoration : public ToolInLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<cloth_decoration>(); }

  cloth_decoration();

 private:
  /// The tasks for the chosen dress, in drawing order. Each hands over to the next.
  struct Dressmaking {
    Dressmaking(ToolInLevel& level, const DressChoice& choice, const Dress& dress);

    Workroom room;
    Unrolling unrolling;
    Spraying spraying;
    Ironing ironing;
    Tracing tracing;
    Tailoring tailoring;
    Decorating decorating;
  };

  DressChoice choice;
  std::optional<Dressmaking> dressmaking;
};

}  // namespace wrenfield::sewing
