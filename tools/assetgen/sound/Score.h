#pragma once

#include "Notation.h"

namespace quorravel::sound {

/// Its times are in steps, which are quavers.
struct Note {
    double start, length;
    std::vector<int> pitches;
    double gain = 1;
};

/// One player of a piece.
struct Part {
    Instrument instrument;
    /// Its loudness beside the other parts, in decibels.
    double level = 0;
    /// From -1 (left) to 1.
    double pan = 0;
    double echo = 0;
    /// How much of its written length a note is held.
    double hold = 1;
    /// Where its chord tones begin, and the pitch of a drum.
    int from = 0;
    std::vector<Note> notes;
};

/// A piece with its repeats written out and its accompaniment worked out from the chords.
struct Score {
    std::string name;
    double stepSeconds = 0;
    /// How much of a step the off-beats come late.
    double swing = 0;
    int steps = 0;
    std::map<std::string, Part> parts;
};

/// Reads the notation of content/sound/README.md. Rejects a bar of the wrong length, a part that does not fit its
/// section, and a stressed or held note that clashes with its chord.
Score parseScore(std::istream& source, const Orchestra& orchestra);

}  // namespace quorravel::sound
