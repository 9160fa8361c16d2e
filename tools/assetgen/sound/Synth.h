#pragma once

#include <cstddef>
#include <vector>

namespace quorravel::sound {

inline constexpr int SAMPLE_RATE = 32000;
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Pulse, Saw, Fm, Pluck, Noise };

/// One oscillator with its envelope and its filter. Times are in seconds and intervals in semitones.
/// content/sound/README.md says what each setting does.
struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1;
    double attack = 0.002, decay = 0.1, sustain = 1, release = 0.02;
    double transpose = 0, slide = 0, bend = 0;
    double vibrato = 0, tremolo = 0, rate = 5.5;
    double duty = 0.5;
    double ratio = 1, depth = 1;
    double focus = 1;
    double cutoff = 9000, sweep = 0;
};

/// Layers that sound together.
using Instrument = std::vector<Layer>;

std::size_t sampleCount(double seconds);

/// One note, held for so many seconds and then released. Pitches count semitones, with middle C at 60.
Samples playNote(const Instrument& instrument, double pitch, double seconds);

/// Adds `sound` to `track`, which grows to hold it.
void addAt(Samples& track, std::size_t start, const Samples& sound, double gain = 1);

}  // namespace quorravel::sound
