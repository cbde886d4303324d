/*
 * Holds the constant data that tells the four dresses apart. A Dress joins its number, outline,
 * timings and two decorations, and the number also picks its pictures. The tables are inline, so
 * that all who include them share one copy.
 */
#pragma once

#include <span>

#include "scenes/common/design_space.h"

namespace wrenfield::sewing {

struct Decoration {
  int number;
  Vec2 onTray;
  Vec2 onDress;
};

// Numbers count from 1, so lists kept by dress are indexed with number - 1. The outline only
// points to its dots, so their array has to outlive the Dress.
struct Dress {
  int number;
  /// The dots, in the order in which they are joined.
  std::span<const Vec2> outline;
  /// Seconds from the start of the scissors' run, or of the machine's.
  double cutAfter;
  double stitchedAfter;
  double finishedAfter;
  Decoration decorations[2];

  // For dress 3, the pattern dress_%d.png gives dress_3.png.
  std::string picture(std::string_view pattern) const { return numbered(pattern, number); }
};

// The outlines are not closed: the last dot doesn't repeat the first.
inline constexpr Vec2 ruffledOutline[] = {
    {423, 535}, {424, 466}, {467, 394}, {502, 320}, {537, 256}, {472, 213}, {379, 208}, {263, 219}, {189, 272},
    {232, 330}, {281, 401}, {341, 469}, {340, 528}, {325, 564}, {362, 553}, {410, 554}, {443, 558}};
inline constexpr Vec2 tulipOutline[] = {{400, 525}, {423, 443}, {481, 350}, {446, 232}, {358, 206}, {261, 236},
                                        {235, 311}, {289, 412}, {333, 490}, {332, 571}, {370, 542}, {407, 572}};
inline constexpr Vec2 ballGownOutline[] = {
    {398, 540}, {439, 442}, {556, 315}, {495, 211}, {397, 202}, {280, 212}, {212, 236}, {173, 295},
    {196, 372}, {254, 428}, {317, 481}, {310, 539}, {287, 550}, {305, 568}, {352, 552}, {385, 561}};
inline constexpr Vec2 petalOutline[] = {{410, 540}, {412, 467}, {537, 386}, {539, 320}, {471, 218},
                                        {416, 227}, {332, 201}, {311, 228}, {262, 216}, {179, 322},
                                        {215, 400}, {331, 489}, {325, 542}, {305, 572}, {364, 554}};

// Dress n has the decorations 2n - 1 and 2n, so dress 3 has 5 and 6. Within a row the three times
// never decrease.
inline constexpr Dress dresses[] = {
    {1, ruffledOutline, 5.1, 5.1, 5.6, {{1, {170, 86}, {377, 445}}, {2, {100, 71}, {413, 546}}}},
    {2, tulipOutline, 3.7, 3.7, 4.3, {{3, {182, 89}, {409, 581}}, {4, {107, 78}, {361, 446}}}},
    {3, ballGownOutline, 4.9, 4.9, 5.5, {{5, {179, 89}, {400, 561}}, {6, {100, 72}, {353, 454}}}},
    {4, petalOutline, 5.1, 5.7, 6.2, {{7, {159, 73}, {337, 529}}, {8, {100, 75}, {365, 458}}}},
};

}  // namespace wrenfield::sewing
