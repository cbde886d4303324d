#pragma once

#include "engine/widgets/lines.h"
#include "scenes/crafts/sewing/workroom.h"

namespace wrenfield::sewing {

/// The marker joins the dots of the outline in their order, and closes it at the first.
class Tracing {
 public:
  Tracing(Workroom& room, Callback done);

  void bring();
  /// Its box stays where it is after the dots have faded.
  const Node& lastDot() const { return *dots.back(); }

 private:
  void pick();
  void Tool1_Action(Vec2 tip);
  void openLine();
  void joinNextDot();
  void closeOutline();
  bool isAtLastDot() const { return dotIndex + 1 == dots.size(); }

  Workroom& room;
  ToolInLevel& level;
  Callback done;
  Tool marker;
  Lines* outlineLines;
  Lines* rubberBand;
  std::vector<Sprite*> dots;
  /// The dot that the next line starts from.
  std::size_t dotIndex = 0;
  /// Whether the marker has touched that dot, so that the rubber band follows it.
  bool lineIsOpen = false;
};

}  // namespace wrenfield::sewing
