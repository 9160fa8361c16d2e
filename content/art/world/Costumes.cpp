/*
 * Dresses the one shared figure as the various characters, with small painters for what goes on
 * the head and on the back, and a table that joins them to colours and measurements. costumeOf
 * looks up a row by character number, and the painters are reached through the row's pointers.
 * Headgear is drawn round the middle of the head but packs up from the feet, so the two need
 * different origins. Several hats build on beard and hood, and the order of painting decides what
 * overlaps what.
 */
#include "world/Costumes.h"

#include "creatures/Effects.h"

namespace quorravel::art {
namespace {

constexpr Color chestnut = rgb(0xb4622d);
constexpr Color shadowCloth = rgb(0x454a80);

Shape skullCap(double brim) {
    return path("M-21 0C-22-27 22-27 21 0Q0-5-21 0z").moved(0, brim);
}

// The face is in the middle from the front, and towards the left edge in profile.
double faceX(Facing facing) {
    // The back gets 0 like the front, so callers that draw on the face must leave out Facing::Back
    // themselves.
    return facing == Facing::Left ? -9 : 0;
}

void beard(Canvas& c, Facing facing, Color color, double length) {
    if (facing == Facing::Back) return;
    // A unit of length lowers the tip by one: the ellipse ends at 11 + length / 2 + length / 2 + 2
    // and the shift below adds 2, which makes 28 below the middle of the head for the star hat's
    // 13.
    const Shape whiskers =
        fx::cloud(0, 12 + length / 3, 12, length / 2, 7) + ellipse(0, 11 + length / 2, 6, length / 2 + 2);
    c.paint(whiskers.moved(faceX(facing), 2), color, fineLine);
}

// Covers the whole head but for an opening.
void hood(Canvas& c, Facing facing, const Shape& outside, const Shape& opening, Color color) {
    const Shape gap = opening.stretched(facing == Facing::Left ? 0.7 : 1, 1).moved(faceX(facing) * 0.9, 0);
    // Nothing fades at 1; the group is there so that erase cuts the hood alone and lets the head
    // under it show.
    c.faded(1, [&] {
        c.paint(outside, color, fineLine);
        if (facing == Facing::Back) return;
        // Stroked before the cut, which takes the inner half of the line and leaves a rim 1.5 wide
        // round the opening.
        c.stroke(gap, pal::ink, 3);
        c.erase(gap);
    });
}

// He could not afford a helmet.
void saucepan(Canvas& c, Facing facing) {
    // The pan is drawn for the left profile, with its handle to the right, behind the face. The
    // factor -1 reflects the lot for the other views.
    c.stretched(facing == Facing::Left ? 1 : -1, 1, {}, [&] {
        c.rotated(-7, {}, [&] {
            c.paint(path("M-2-24Q-9-37 5-39Q15-39 17-31Q8-33 4-24z"), pal::red, fineLine);
            c.paint(capsule({18, -12}, {32, -15}, 2.2, 3.2), pal::brown, fineLine);
            c.paint(polygon({{-20, -7}, {-18, -26}, {18, -26}, {20, -7}}, 6), pal::gold, fineLine);
            c.paint(box(0, -8, 46, 5, 2.5), pal::yellow, {.outline = 1.8, .shine = 0});
            c.fill(circle(10, -15, 1.3) + circle(14.5, -15, 1.3), pal::brown);
        });
    });
}

void hornedHelm(Canvas& c, Facing facing) {
    beard(c, facing, pal::orange, 9);
    c.paint(path("M-16-7Q-34-9-29-30Q-25-18-13-18z").mirrored().stretched(facing == Facing::Left ? 0.75 : 1, 1),
            pal::cream, fineLine);
    c.paint(skullCap(-4), pal::stone, fineLine);
    c.flat(box(0, -6, 43, 5, 2), pal::brown, 1.6);
}

void featheredCap(Canvas& c, Facing) {
    c.paint(path("M7-15Q8-35 27-39Q28-22 7-15z"), pal::red, fineLine);
    c.paint(path("M-27-5L-6-27Q10-26 22-6Q0-12-27-5z"), pal::forest.lighter(0.12), fineLine);
    c.stroke(path("M-20-9Q0-15 19-10"), pal::lime, 2.5);
}

void catHood(Canvas& c, Facing facing) {
    hood(c, facing, ellipse(0, -1, 22, 20) + polygon({{-21, -6}, {-22, -31}, {-3, -18}}, 3).mirrored(),
         ellipse(0, 4, 16, 12), pal::wood.darker(0.15));
    if (facing == Facing::Back) c.stroke(line({{0, -18}, {0, 14}}), pal::brown, 2);
}

void starHat(Canvas& c, Facing facing) {
    beard(c, facing, pal::white, 13);
    c.paint(polygon({{-20, -7}, {0, -44}, {20, -7}}, 4), pal::blue, fineLine);
    c.flat(box(0, -7, 44, 6, 3), pal::gold, 1.8);
    c.fill(star(0, -21, 7, 3), pal::yellow);
}

void mitre(Canvas& c, Facing facing) {
    hood(c, facing, path("M-21-4C-21-26 21-26 21-4L26 21Q0 26-26 21z"), box(0, 5, 32, 25, 11), pal::white);
    // Has to follow the hood, which would otherwise paint over it. Its foot at -9 stays above the
    // opening, whose top is at -7.5.
    c.paint(path("M-13-9L-16-24Q-9-33 0-37Q9-33 16-24L13-9z"), pal::sky, fineLine);
    c.fill(star(0, -22, 9, 3, 4), pal::cream);
    c.flat(box(0, -9, 30, 4, 2), pal::gold, 1.6);
}

void topknot(Canvas& c, Facing facing) {
    c.paint(ellipse(facing == Facing::Left ? 4 : 0, -25, 7, 7), pal::navy, fineLine);
    c.flat(box(facing == Facing::Left ? 3 : 0, -18, 9, 4, 2), pal::red, 1.6);
    // Five beads in a shallow arc: with the square of bead taken off, the heights are 16, 19, 20,
    // 19 and 16. The step of 6.5 is a little more than a bead's diameter of 6.
    for (int bead = -2; bead <= 2; ++bead) c.flat(circle(bead * 6.5, 20 - bead * bead, 3), pal::brown, 1.4);
}

void turban(Canvas& c, Facing facing) {
    c.paint(ellipse(0, -16, 25, 12) + circle(0, -27, 7), pal::cream, fineLine);
    c.stroke(path("M-22-12Q-4-12 12-25M-8-6Q10-9 22-20"), pal::sand.darker(0.2), 1.6);
    if (facing == Facing::Back) return;
    c.flat(circle(faceX(facing), -14, 4), pal::teal, 1.6);
    c.flat(path("M0 9Q-6 14-12 8Q-6 9-2 7z").mirrored().moved(faceX(facing), 1), pal::brown, 1);
}

void beret(Canvas& c, Facing) {
    c.paint(path("M-6-18Q-16-40-32-27Q-33-20-29-15Q-22-26-6-18z"), pal::white, fineLine);
    c.paint(ellipse(4, -15, 25, 9).rotated(12, {4, -15}), pal::teal, fineLine);
    c.flat(circle(-10, -18, 3), pal::gold, 1.4);
}

void ninjaHood(Canvas& c, Facing facing) {
    c.paint(path("M12-10Q22-28 33-24L28-17Q34-14 34-6Q24-12 12-10z"), pal::red, fineLine);
    hood(c, facing, ellipse(0, 0, 21, 19), box(0, 3, 30, 12, 6), shadowCloth);
    c.flat(path("M-20-10Q0-15 20-10L21-6Q0-11-21-6z"), pal::red, 1.4);
}

void greatHelm(Canvas& c, Facing facing) {
    c.paint(path("M-3-17Q-11-38 8-37Q22-35 22-22Q12-30 5-17z"), pal::blue, fineLine);
    c.paint(path("M-20 14V-3C-20-25 20-25 20-3V14Q0 21-20 14z"), pal::steel, fineLine);
    c.stroke(line({{faceX(facing), -18}, {faceX(facing), 16}}), pal::stone, 2.5);
    if (facing == Facing::Back) return;
    c.fill(box(faceX(facing), 2, facing == Facing::Left ? 22 : 31, 9, 4), pal::ink);
    // Mirrored first and moved second, which puts the eyes at -15 and -3 in profile. The other way
    // round they would be reflected about the middle of the head.
    c.fill(ellipse(6, 2, 2, 2.8).mirrored().moved(faceX(facing), 0), pal::yellow);
}

void witchHat(Canvas& c, Facing) {
    c.paint(ellipse(0, -9, 32, 7), pal::plum.lighter(0.1), fineLine);
    c.paint(path("M-15-11Q-9-30 0-37Q14-41 24-27Q15-31 9-28L15-11Q0-7-15-11z"), pal::plum.lighter(0.1), fineLine);
    c.fill(path("M-15-11L-13-17Q0-13 13-17L15-11Q0-7-15-11z"), pal::orange);
}

void crown(Canvas& c, Facing facing) {
    const Shape bunch = circle(23, -6, 7) + circle(25, 4, 6) + circle(24, 12, 4.5);
    // The colour matches the hair in this character's row of the table, so change both together.
    // In profile a single bunch shows behind the head, pulled 5 towards it.
    c.paint(facing == Facing::Left ? bunch.moved(-5, 0) : bunch.mirrored(), pal::ice.mix(pal::purple, 0.3), fineLine);
    c.paint(polygon({{-10, -15}, {-14, -31}, {-6, -24}, {0, -34}, {6, -24}, {14, -31}, {10, -15}}, 1), pal::gold,
            fineLine);
    c.fill(circle(0, -20, 2.5), pal::red);
}

void capeAndSwords(Canvas& c) {
    c.paint(path("M-8-31H8Q13-20 15-8Q7-4 0-7Q-7-4-15-8Q-13-20-8-31z"), pal::red, fineLine);
    c.at(-3, -17, 0.9, -62, [&] {
        // The straight sword comes last so that it lies over the two that fan out, and the sheath
        // painted after the loop hides the lower ends of the blades.
        for (const double fan : {-22, 22, 0}) {
            c.at(0, 4, 1, fan, [&] {
                c.flat(box(0, -15, 4.5, 18), pal::steel, 1.5);
                c.flat(box(0, -28, 3, 8, 1) + box(0, -24, 10, 3, 1.5), pal::gold, 1.5);
            });
        }
        c.paint(polygon({{-8, -8}, {8, -8}, {5, 11}, {-5, 11}}, 3), pal::sand, fineLine);
        c.fill(box(0, -3, 15, 3), pal::brown);
    });
}

void axe(Canvas& c) {
    c.at(0, -18, 1, 62, [&] {
        c.cord(line({{0, 16}, {0, -26}}), pal::wood, 3, 1.8);
        c.paint(path("M0-22L9-28Q15-19 9-10L0-16z").mirrored(), pal::steel, fineLine);
    });
}

void bow(Canvas& c) {
    c.at(0, -20, 1, -25, [&] {
        c.stroke(line({{-25, -2}, {25, -2}}), pal::cream, 1.2);
        c.cord(path("M-26-3Q0 18 26-3"), pal::wood, 3.5, 1.8);
    });
}

void tail(Canvas& c) {
    c.cord(path("M0-12Q22-4 20-18T27-28"), pal::wood.darker(0.15), 4, 2);
}

void bundle(Canvas& c) {
    c.paint(box(0, -20, 42, 26, 10), pal::green, fineLine);
    c.paint(box(0, -32, 48, 9, 4.5), pal::red, fineLine);
    c.flat(circle(0, -17, 5.5), pal::gold, 1.6);
}

void lute(Canvas& c) {
    // Drawn upright and then turned by 58 as a whole, like the axe. The body follows the neck to
    // hide the joint.
    c.at(-3, -16, 1, 58, [&] {
        c.flat(box(0, -17, 4.5, 24) + box(0, -30, 8, 7, 2), pal::brown, 1.8);
        c.paint(blob({{0, -12}, {10, 3}, {0, 12}, {-10, 3}}), pal::wood.lighter(0.2), fineLine);
        c.fill(circle(0, 1, 3), pal::ink);
    });
}

void throwingStar(Canvas& c) {
    c.paint(star(0, -18, 15, 5, 4).rotated(25, {0, -18}), pal::steel, fineLine);
    c.fill(circle(0, -18, 2), pal::ink);
}

void shield(Canvas& c) {
    c.paint(path("M-13-29H13Q14-11 0-4Q-14-11-13-29z"), pal::blue, fineLine);
    c.fill(polygon({{0, -26}, {6, -18}, {0, -10}, {-6, -18}}), pal::gold);
}

void broom(Canvas& c) {
    c.at(0, -15, 1, -15, [&] {
        c.cord(line({{-12, 0}, {27, 0}}), pal::wood, 3, 1.8);
        c.paint(polygon({{-12, -3}, {-30, -8}, {-27, 0}, {-30, 8}, {-12, 3}}, 2), pal::yellow, fineLine);
    });
}

void ribbon(Canvas& c) {
    c.flat(polygon({{0, -18}, {11, -24}, {11, -12}}, 2).mirrored(), pal::white, 1.6);
}

}  // namespace

// The id is used directly as an index, so it must lie from 0 to characterCount - 1. The table is
// static, so the reference stays good after the call.
const Costume& costumeOf(int id) {
    using enum Costume::Cut;
    // Filled in once. Rows may stop early, which leaves hairLength at 0 and fist at 4.2, but a
    // fist needs a hairLength before it, hence the 0 in front of the axe bearer's 5. If
    // characterCount grows, add a row, because a missing one has null headgear.
    static const Costume costumes[characterCount] = {
        {chestnut, pal::teal, pal::brown, Tunic, saucepan, capeAndSwords},
        {pal::orange, pal::red, pal::brown, Tunic, hornedHelm, axe, 0, 5},
        {pal::brown, pal::lime, pal::brown, Tunic, featheredCap, bow, 5},
        {pal::yellow, pal::slate, pal::orange, Tunic, catHood, tail},
        {pal::white, pal::blue, pal::gold, Robe, starHat, nullptr},
        {pal::gold, pal::white, pal::sky, Robe, mitre, nullptr},
        {pal::clear, pal::orange, pal::navy, Tunic, topknot, nullptr, 0, 7},
        {pal::brown, pal::gold, pal::wine, Robe, turban, bundle},
        {pal::yellow, pal::purple, pal::cream, Tunic, beret, lute, 3},
        {pal::navy, shadowCloth, pal::red, Tunic, ninjaHood, throwingStar},
        {pal::stone, pal::steel, pal::blue, Tunic, greatHelm, shield},
        {pal::red.lighter(0.15), pal::plum.lighter(0.1), pal::orange, Robe, witchHat, broom, 9},
        {pal::ice.mix(pal::purple, 0.3), pal::pink, pal::white, Gown, crown, ribbon},
    };
    return costumes[id];
}

}  // namespace quorravel::art
