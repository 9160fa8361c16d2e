/*
 * Reads effects line by line: an "effect" line opens one, and the note lines after it add strokes
 * to the latest.
 */
#include "Effect.h"

namespace quorravel::sound {

namespace {

// Steps are parted by commas, and notes struck together by plus signs. "0.1 sine C4,.,E4+G4 0.2"
// gives C4 at 0.1, a rest at 0.3, and both E4 and G4 at 0.5.
void addStrokes(Effect& effect, Line& line, const Orchestra& orchestra) {
    double start = parseNumber(line.word(0));
    const Instrument instrument = orchestra.pick(line.word(1), line);
    const double length = parseNumber(line.word(3));
    if (start < 0 || length <= 0) reject("a note needs a start and a length");
    for (const std::string& step : split(line.word(2), ',')) {
        for (const std::string& pitch : split(step, '+')) {
            if (pitch != ".") effect.strokes.push_back({start, length, instrument, parsePitch(pitch)});
        }
        // A rest takes up its time too.
        start += length;
    }
}

}  // namespace

std::vector<Effect> parseEffects(std::istream& source, const Orchestra& orchestra) {
    std::vector<Effect> effects;
    readLines(source, [&](Line& line) {
        if (line.word(0) == "effect") {
            effects.push_back({.name = line.word(1),
                               .peak = parseNumber(line.take("peak", "-12")),
                               .period = parseNumber(line.take("period", "0"))});
        } else if (effects.empty()) {
            reject("a note stands outside any effect");
        } else {
            addStrokes(effects.back(), line, orchestra);
        }
    });
    return effects;
}

}  // namespace quorravel::sound
