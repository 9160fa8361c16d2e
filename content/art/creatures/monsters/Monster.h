#pragma once

#include "creatures/Effects.h"

// Monsters are drawn round the origin and fill their outline in content/tables/board.json, since swords rebound from
// that. A small one reaches 45 each way, a middle one 75 and a boss 100. Hit points cover the lower right corner.
namespace quorravel::art::monsters {

using fx::both;
using fx::cloud;

enum class Mood { Calm, Hurt, Dead };

// How a monster appears in one frame.
struct Look {
    Color color;
    Mood mood = Mood::Calm;
    double beat = 0;  // 0 or 1: whatever flaps, snaps or flickers moves by this.
};

using Body = void (*)(Canvas&, const Look&);

// A triangular monster leaning the other way.
template <Body body>
void flipped(Canvas& c, const Look& look) {
    c.stretched(-1, 1, {}, [&] { body(c, look); });
}

// Adds all frames of a small or (from id 50) middle monster, in its common and its tougher colour.
void addMonster(Catalogue& art, int id, Body body, Color common, Color tough);
void addBoss(Catalogue& art, const std::string& key, Body body, Color color);

// Features follow the mood. Eyes come in pairs, `gap` to each side of x = 0.
void beadyEyes(Canvas& c, const Look& look, double y, double gap, double radius);
void glaringEyes(Canvas& c, const Look& look, double y, double gap, double radius, Color iris = pal::ink);
void glowingEyes(Canvas& c, const Look& look, double y, double gap, double radius, Color light = pal::yellow);
void smirk(Canvas& c, const Look& look, double y, double halfWidth);
// An open mouth hanging from `y`: two fangs for `teeth` = 2, otherwise a row above and a row below.
void jaws(Canvas& c, const Look& look, double y, double halfWidth, double depth, int teeth = 2);
void blush(Canvas& c, double y, double gap);

// Paints the shape and keeps the markings inside it.
void marked(Canvas& c, const Shape& shape, Color color, const Shape& markings, Color markingColor);

}  // namespace quorravel::art::monsters
