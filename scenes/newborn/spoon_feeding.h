#pragma once

#include "scenes/newborn/carried_spoon.h"

namespace wrenfield {

/// A spoon in a bowl, that feeds the baby spoonful by spoonful. A tap dips it, and two seconds later it may
/// be carried to the mouth, where the spoonful shrinks away; a second later the spoon flies back into the
/// bowl and asks for the next dip.
class SpoonFeeding {
 public:
  struct Places {
    Vec2 inBowl;
    SpoonDepth depth;
    /// Where the spoonful lies on the spoon, and where it shrinks to at the mouth.
    Vec2 onSpoon;
    Vec2 swallowed;
    Vec2 atMouth;
    /// Where the arrow asks for a dip.
    Vec2 arrow;
    HintPath toMouth;
  };

  struct Meal {
    int spoonfuls;
    double arrowWait;
    /// At each dip, as the spoon scoops.
    Callback dipped = {};
    /// At each spoonful, as the spoon touches the mouth.
    Callback eating = {};
    /// At the last spoonful, after the rest.
    Callback eaten = {};
    /// When the spoon is back in the bowl after the last spoonful.
    Callback emptied = {};
  };

  /// The spoon starts hidden, with an empty spoonful on it.
  SpoonFeeding(ToolBackLevel& level, const std::string& spoonPicture, const std::string& spoonfulPicture,
               const Places& places, const Node* mouth);

  Tool tool;
  Sprite* const spoonful;

  void feed(Meal newMeal);
  void scoop();

 private:
  void askForDip(double arrowWait);
  void offerToMouth();
  void swallow();

  ToolBackLevel& level;
  Places places;
  const Node* mouth;
  CarriedSpoon carried;
  Meal meal;
  int spoonfulsLeft = 0;
};

}  // namespace wrenfield
