#pragma once

#include "Notation.h"

namespace quorravel::sound {

/// One note of an effect. Its times are in seconds.
struct Stroke {
    double start, length;
    Instrument instrument;
    double pitch;
};

struct Effect {
    std::string name;
    /// Its highest sample, in decibels below full scale.
    double peak = 0;
    /// For an effect that is repeated, the time from one start to the next; otherwise 0.
    double period = 0;
    std::vector<Stroke> strokes;
};

/// Reads the notation of content/sound/README.md.
std::vector<Effect> parseEffects(std::istream& source, const Orchestra& orchestra);

}  // namespace quorravel::sound
