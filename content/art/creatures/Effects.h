#pragma once

#include "Art.h"

// Sparks, smoke and fire, shared by everything on the board.
namespace quorravel::art::fx {

// The right half of a figure, as path data, together with its reflection.
Shape both(std::string_view half);
// An ellipse with a bumpy edge: wool, leaves, smoke.
Shape cloud(double x, double y, double radiusX, double radiusY, int lobes);
// A tongue of fire standing on (x, y).
Shape flame(double x, double y, double height);
Shape twinkle(double x, double y, double radius);

void fire(Canvas& c, double x, double y, double height, Color color = pal::orange);
void sparkle(Canvas& c, double x, double y, double radius, Color color = pal::white);
// A ring of smoke round the origin that widens and thins as `progress` runs from 0 to 1.
void smoke(Canvas& c, double progress, double reach, Color color);
// Draws `count` times round the origin, the first time `degrees` from the right.
void around(Canvas& c, int count, double radius, double degrees, const Canvas::Drawing& drawing);
// Sparkles that fly out from the origin and shrink as `progress` runs from 0 to 1.
void scatter(Canvas& c, double progress, double reach, Color color);

}  // namespace quorravel::art::fx
