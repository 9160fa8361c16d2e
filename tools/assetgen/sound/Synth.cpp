/*
 * Synthesizes notes. playNote renders each layer of an instrument through playLayer and adds them
 * up. There an Oscillator makes the wave, a low-pass Filter dulls it and an envelope shapes its
 * loudness, sample by sample, while pitch and cutoff are renewed every few samples. Noise is
 * seeded from the pitch, so the same note comes out the same each time.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quorravel::sound {

namespace {

constexpr double PI = std::numbers::pi;
// Kept below half the sample rate, where the tangent in Filter::tune would grow without bound.
constexpr double HIGHEST_HERTZ = SAMPLE_RATE * 0.45;
/// Pitch and filter move slowly, so they are worked out once in this many samples.
constexpr std::size_t CONTROL_PERIOD = 8;
constexpr double BEND_SECONDS = 0.025;
constexpr double VIBRATO_ONSET_SECONDS = 0.25;

// Pitch 69 is 440 hertz, and 12 more double it: 81 is 880.
double hertzOf(double pitch) {
    return std::min(440 * std::exp2((pitch - 69) / 12), HIGHEST_HERTZ);
}

/// A two-pole state-variable filter, which stays stable while it is being tuned.
class Filter {
public:
    struct Output {
        double low, band;
    };

    // Leaves the two states alone, so the filter can be tuned in the middle of a note.
    void tune(double hertz, double quality) {
        slope_ = std::tan(PI * std::min(hertz, HIGHEST_HERTZ) / SAMPLE_RATE);
        scale_ = 1 / (1 + slope_ * (slope_ + 1 / quality));
    }

    Output pass(double input) {
        const double band = scale_ * (bandState_ + slope_ * (input - lowState_));
        const double low = lowState_ + slope_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, band};
    }

private:
    double slope_ = 0, scale_ = 1, bandState_ = 0, lowState_ = 0;
};

class Oscillator {
public:
    Oscillator(const Layer& layer, double pitch) : layer_(layer), random_(static_cast<unsigned>(pitch * 100)) {}

    // Must be called before the first `next`: the step starts at 0, and both the rounding of jumps
    // and the string divide by it.
    void tune(double hertz) {
        step_ = hertz / SAMPLE_RATE;
        if (layer_.wave != Wave::Noise) return;
        noiseBand_.tune(hertz, layer_.focus);
        // A low or narrow band holds less of the noise; this keeps all bands about as loud as a sine.
        noiseGain_ = 0.5 / std::sqrt(step_ * layer_.focus);
    }

    /// `level` is the envelope's: an FM tone mellows as it fades, like anything struck.
    double next(double level) {
        const double value = shape(level);
        cycles_ += step_;
        return value;
    }

private:
    double shape(double level) {
        switch (layer_.wave) {
            case Wave::Sine: return std::sin(2 * PI * cycles_);
            // The offset of a quarter turn lets the wave start at 0; the saw's half turn does the
            // same.
            case Wave::Triangle: return 1 - 4 * std::abs(phase(0.25) - 0.5) + corner(0.25) - corner(0.75);
            // The slopes of two shifted saws cancel and leave two levels whose mean is 0: with a
            // duty of 0.25, 1.5 for a quarter of the cycle and -0.5 for the rest.
            case Wave::Pulse: return saw(0) - saw(layer_.duty);
            case Wave::Saw: return saw(0.5);
            case Wave::Fm:
                return std::sin(2 * PI * cycles_ + layer_.depth * level * std::sin(2 * PI * cycles_ * layer_.ratio));
            case Wave::Pluck: return pluck();
            case Wave::Noise: return noiseGain_ * noiseBand_.pass(white()).band;
        }
        return 0;
    }

    double phase(double offset) const { return cycles_ + offset - std::floor(cycles_ + offset); }
    double white() { return 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1; }

    // Jumps and corners are rounded over the sample on either side, or their overtones would fold back out of tune.
    double nearness(double at) const { return std::max(0.0, 1 - std::min(at, 1 - at) / step_); }
    double corner(double offset) const {
        const double near = nearness(phase(offset));
        return 4 * step_ * near * near * near / 3;
    }
    // On either side of the jump the correction draws the value to 0, so both ends meet there; a
    // full step away it is gone.
    double saw(double offset) const {
        const double at = phase(offset);
        const double near = nearness(at);
        return 2 * at - 1 + (at < 0.5 ? near : -near) * near;
    }

    /// A string: one period of a rough saw, which comes round again a little duller each time.
    double pluck() {
        // Reads between samples, as a period is seldom a whole number of them. hertzOf keeps the
        // period above 2.2 samples, so `index + 1` stays inside the string even for `period - 1`.
        const auto ago = [&](double samples) {
            const double at = static_cast<double>(string_.size()) - samples;
            const auto index = static_cast<std::size_t>(at);
            return std::lerp(string_[index], string_[index + 1], at - static_cast<double>(index));
        };
        const double period = 1 / step_;
        // Until a period and one more sample exist, there is nothing old enough to read back.
        const bool plucking = static_cast<double>(string_.size()) < period + 1;
        // The weights add up to 1, so slow movement is kept while neighbouring samples are evened
        // out.
        string_.push_back(plucking ? saw(0.5) + 0.3 * white()
                                   : 0.8 * ago(period) + 0.1 * (ago(period - 1) + ago(period + 1)));
        return string_.back();
    }

    const Layer& layer_;
    std::minstd_rand random_;
    double cycles_ = 0, step_ = 0, noiseGain_ = 0;
    Filter noiseBand_;
    std::vector<double> string_;
};

Samples playLayer(const Layer& layer, double pitch, double seconds) {
    // The release comes on top of the written length.
    Samples samples(sampleCount(seconds + layer.release));
    Oscillator oscillator(layer, pitch);
    Filter lowPass;
    // After `decay` seconds, the distance to the sustain level has shrunk to about 37 percent.
    const double decayPerSample = std::exp(-1 / (layer.decay * SAMPLE_RATE));
    double undecayed = 1;
    double wobble = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        if (i % CONTROL_PERIOD == 0) {
            // Slide and sweep are complete at the end of the written length and hold through the
            // release.
            const double progress = std::min(time / seconds, 1.0);
            wobble = std::sin(2 * PI * layer.rate * time);
            // The bend starts in full and dies away within a fraction of a second, while the
            // vibrato takes a quarter of a second to build up.
            oscillator.tune(hertzOf(pitch + layer.transpose + layer.slide * progress +
                                    layer.bend * std::exp(-time / BEND_SECONDS) +
                                    layer.vibrato * wobble * std::min(time / VIBRATO_ONSET_SECONDS, 1.0)));
            lowPass.tune(layer.cutoff * std::exp2(layer.sweep * progress / 12), std::numbers::sqrt2 / 2);
        }
        // 1 until the written length is over, then falling to 0. It is squared below, so halfway
        // through the release a quarter is left.
        const double unreleased = std::min(1 - (time - seconds) / layer.release, 1.0);
        const double level = std::min(time / layer.attack, 1.0) * std::lerp(layer.sustain, 1.0, undecayed) *
                             unreleased * unreleased * (1 - layer.tremolo * (1 - wobble) / 2);
        // The decay waits until the attack has reached the top.
        if (time > layer.attack) undecayed *= decayPerSample;
        samples[i] = static_cast<float>(level * lowPass.pass(oscillator.next(level)).low);
    }
    return samples;
}

}  // namespace

std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

// The layers start together, and the note lasts as long as its longest layer.
Samples playNote(const Instrument& instrument, double pitch, double seconds) {
    Samples note;
    for (const Layer& layer : instrument) addAt(note, 0, playLayer(layer, pitch, seconds), layer.gain);
    return note;
}

void addAt(Samples& track, std::size_t start, const Samples& sound, double gain) {
    // The track grows with silence where needed and is never shortened, so sounds can be added in
    // any order.
    track.resize(std::max(track.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) track[start + i] += static_cast<float>(sound[i] * gain);
}

}  // namespace quorravel::sound
