/*
 * Renders scores and effects to samples. For music, playPart plays each part on a track of its
 * own, and mixMusic levels and pans the tracks, adds echoes, sets the overall loudness and folds
 * the result into a loop. Music is levelled by its measured power, an effect by its highest
 * sample.
 */
#include "Mixdown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quorravel::sound {

namespace {

/// Low enough to leave room for a whole volley of hits on top.
constexpr double MUSIC_DECIBELS = -26;
constexpr double RUMBLE_HERTZ = 25;
constexpr double ECHO_STEPS = 1.5;
constexpr int ECHO_REPEATS = 4;
constexpr double ECHO_FEEDBACK = 0.45;
constexpr double ECHO_HERTZ = 3000;
constexpr double END_FADE_SECONDS = 0.008;
constexpr double INAUDIBLE_DECIBELS = -54;

// For amplitudes, 20 decibels are a factor of ten: -26 gives about 0.05.
double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

// Each sample moves `low` a fixed share of the way towards the input, so quick changes are
// smoothed out.
Samples lowsOf(Samples samples, double hertz) {
    const double rate = 1 - std::exp(-2 * std::numbers::pi * hertz / SAMPLE_RATE);
    double low = 0;
    for (float& sample : samples) sample = static_cast<float>(low += rate * (sample - low));
    return samples;
}

Samples highsOf(Samples samples, double hertz) {
    // What is left without the lows are the highs.
    addAt(samples, 0, lowsOf(samples, hertz), -1);
    return samples;
}

/// The mean power while it sounds, weighted roughly as the ear does: deep notes count less and bright ones more.
double powerOf(const Samples& samples) {
    Samples heard = highsOf(samples, 70);
    addAt(heard, 0, highsOf(heard, 1500), 0.6);
    const std::size_t blockSize = sampleCount(0.4);
    std::vector<double> blocks(heard.size() / blockSize + 1);
    for (std::size_t i = 0; i < heard.size(); ++i) blocks[i / blockSize] += heard[i] * heard[i];

    // Blocks under a thirtieth of the loudest are left out, so that pauses do not make a sparse
    // part seem quiet. The loudest block itself stays, so the divisor below is not 0.
    const double gate = std::ranges::max(blocks) / 30;
    std::erase_if(blocks, [gate](double energy) { return energy < gate; });
    double total = 0;
    for (const double energy : blocks) total += energy;
    return total / static_cast<double>(blocks.size() * blockSize);
}

Samples playPart(const Part& part, const Score& score) {
    // Swing delays odd steps in full and the times between in proportion: with a swing of 0.3,
    // step 1 falls at 1.3 and step 0.5 at 0.65.
    const auto secondsAt = [&](double step) {
        const double fromOffBeat = std::abs(std::fmod(step, 2) - 1);
        return (step + score.swing * (1 - fromOffBeat)) * score.stepSeconds;
    };
    Samples track;
    // Notes already rendered, by pitch and length in samples. This relies on playNote giving the
    // same sound each time.
    std::map<std::pair<int, std::size_t>, Samples> played;
    for (const Note& note : part.notes) {
        const double start = secondsAt(note.start);
        const double length = (secondsAt(note.start + note.length) - start) * part.hold;
        for (const int pitch : note.pitches) {
            Samples& sound = played[{pitch, sampleCount(length)}];
            if (sound.empty()) sound = playNote(part.instrument, pitch, length);
            addAt(track, sampleCount(start), sound, note.gain);
        }
    }
    // Room for the filters to come to rest.
    track.resize(track.size() + sampleCount(0.1));
    return highsOf(track, RUMBLE_HERTZ);
}

}  // namespace

Samples mixMusic(const Score& score) {
    std::array<Samples, 2> sides;
    Samples echo;
    for (const auto& [name, part] : score.parts) {
        if (part.notes.empty()) reject(name + " never plays");
        const Samples track = playPart(part, score);
        // Dividing by the track's own loudness lets `level` mean the same for every instrument.
        const double gain = gainOf(part.level) / std::sqrt(powerOf(track));
        // The squares of the two factors add up to 2, so panning leaves the total power alone.
        addAt(sides[0], 0, track, gain * std::sqrt(1 - part.pan));
        addAt(sides[1], 0, track, gain * std::sqrt(1 + part.pan));
        addAt(echo, 0, track, gain * part.echo);
    }
    // Repeats fall 1.5, 3, 4.5 and 6 steps late, by turns left and right. Each is filtered once
    // more than the one before, so they grow duller as well as softer.
    for (int repeat = 0; repeat < ECHO_REPEATS; ++repeat) {
        echo = lowsOf(echo, ECHO_HERTZ);
        const std::size_t delay = sampleCount((repeat + 1) * ECHO_STEPS * score.stepSeconds);
        addAt(sides[repeat % 2], delay, echo, std::pow(ECHO_FEEDBACK, repeat));
    }

    const double gain = gainOf(MUSIC_DECIBELS) / std::sqrt((powerOf(sides[0]) + powerOf(sides[1])) / 2);
    // Counted for one side and then doubled: the size is even, so wrapping round never swaps left
    // and right.
    Samples loop(2 * sampleCount(score.steps * score.stepSeconds));
    for (std::size_t side = 0; side < 2; ++side) {
        for (std::size_t i = 0; i < sides[side].size(); ++i) {
            loop[(2 * i + side) % loop.size()] += static_cast<float>(sides[side][i] * gain);
        }
    }
    return loop;
}

Samples mixEffect(const Effect& effect) {
    Samples sound;
    for (const Stroke& stroke : effect.strokes) {
        addAt(sound, sampleCount(stroke.start), playNote(stroke.instrument, stroke.pitch, stroke.length));
    }
    // Filtering changes the peak, so it comes before the measuring.
    sound = highsOf(sound, RUMBLE_HERTZ);
    double peak = 0;
    for (const double sample : sound) peak = std::max(peak, std::abs(sample));
    if (peak == 0) reject(effect.name + " is silent");

    // A tail that nobody hears would still take up one of the mixer's voices.
    const double inaudible = peak * gainOf(INAUDIBLE_DECIBELS);
    while (std::abs(sound.back()) < inaudible) sound.pop_back();
    // Exactly one period long, cut or filled up with silence, so that repeats follow without a
    // gap.
    if (effect.period > 0) sound.resize(sampleCount(effect.period));

    const double gain = gainOf(effect.peak) / peak;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double secondsLeft = static_cast<double>(sound.size() - 1 - i) / SAMPLE_RATE;
        // The last sample is multiplied by 0, and the fade covers the final 8 milliseconds.
        sound[i] *= static_cast<float>(gain * std::min(secondsLeft / END_FADE_SECONDS, 1.0));
    }
    return sound;
}

}  // namespace quorravel::sound
