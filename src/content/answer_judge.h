#pragma once
// How a marked spot answers a question: the one rule every part of the game judges by (the
// clue image's verdict, the checker, the author's overlay and contact sheets).
//
// A question with an answer area is right inside any of its shapes. One without keeps the
// first rule of the game: right closer than 50 units to the answer point. A wrong spot within
// kNearMiss units of what was right is a near miss, told apart from a plain miss by the wrong
// panel's message.
#include "content/level_records.h"

namespace answer {

inline constexpr double kTolerance = 50;  // picture units about the answer point, without an area
inline constexpr double kNearMiss = 40;   // picture units beyond the right zone

enum class Verdict { Right, NearMiss, Miss };

// The shape kinds a level file may name.
inline constexpr const char* kCircle = "circle";
inline constexpr const char* kRect = "rect";
inline constexpr const char* kPolygon = "polygon";

// How far (x, y) lies outside the shape: 0 on or inside it. A shape of an unknown kind, or one
// with no inside (a polygon of fewer than three corners), is infinitely far.
double DistanceToShape(const AnswerShape& shape, double x, double y);
bool ShapeContains(const AnswerShape& shape, double x, double y);
// The area of the shape in square units (0 for one with no inside).
double ShapeArea(const AnswerShape& shape);

// How far (x, y) lies outside the right zone: the area, or the 50-unit circle without one.
double DistanceToRight(const SectionData& section, double x, double y);
Verdict Judge(const SectionData& section, double x, double y);

}  // namespace answer
