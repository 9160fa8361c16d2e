#pragma once

#include <string>
#include <vector>

namespace quorravel::sound {

/// A chord symbol such as "F#m7", and the pitches that an accompanist would take from it.
class Chord {
public:
    explicit Chord(std::string symbol);

    /// The root (1), third (3), fifth (5), seventh (7) or octave (8), with the root in the octave from `lowest` up.
    int tone(int degree, int lowest) const;
    /// All its tones within the octave from `lowest` up, so that one chord leads smoothly to the next.
    std::vector<int> voicing(int lowest) const;
    /// Its nearest tone that makes a third, a fourth, a fifth or a sixth under the pitch.
    int harmonyUnder(int pitch) const;
    /// True for a pitch outside the chord that lies a semitone above one of its tones, or is minor over major.
    bool clashesWith(int pitch) const;

private:
    bool contains(int pitch) const;

    int root_;
    std::vector<int> intervals_;
};

}  // namespace quorravel::sound
