/*
 * Turns a chord symbol into a root and its intervals in semitones, and works out pitches that go
 * with it. Tones are compared within one octave, so a pitch may lie in any.
 */
#include "Chord.h"

#include <algorithm>

#include "Notation.h"

namespace quorravel::sound {

namespace {

constexpr int OCTAVE = 12;

// The remainder of a negative number is negative: -3 gives -3, then 9.
int withinOctave(int semitones) {
    return (semitones % OCTAVE + OCTAVE) % OCTAVE;
}

}  // namespace

// takeNoteName removes the root from the symbol, so only the kind is left to look up.
Chord::Chord(std::string symbol) : root_(takeNoteName(symbol)) {
    static const std::map<std::string, std::vector<int>> kinds{
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"dim", {0, 3, 6}},     {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    if (!kinds.contains(symbol)) reject("unknown kind of chord '" + symbol + "'");
    intervals_ = kinds.at(symbol);
}

int Chord::tone(int degree, int lowest) const {
    // Degrees 1, 3, 5 and 7 become 0 to 3. Past the last interval, as for 8 or the seventh of a
    // triad, the octave answers.
    const std::size_t index = degree / 2;
    return lowest + withinOctave(root_ - lowest) + (index < intervals_.size() ? intervals_[index] : OCTAVE);
}

std::vector<int> Chord::voicing(int lowest) const {
    std::vector<int> pitches;
    for (const int interval : intervals_) pitches.push_back(lowest + withinOctave(root_ + interval - lowest));
    return pitches;
}

int Chord::harmonyUnder(int pitch) const {
    // The first match wins, so a fifth is the last resort.
    for (const int interval : {3, 4, 5, 8, 9, 7}) {
        if (contains(pitch - interval)) return pitch - interval;
    }
    return pitch - OCTAVE;
}

bool Chord::clashesWith(int pitch) const {
    const bool minorOverMajor = withinOctave(pitch - root_) == 3 && intervals_[1] == 4;
    return !contains(pitch) && (contains(pitch - 1) || minorOverMajor);
}

bool Chord::contains(int pitch) const {
    return std::ranges::count(intervals_, withinOctave(pitch - root_)) > 0;
}

}  // namespace quorravel::sound
