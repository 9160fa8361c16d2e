// What the built sounds hold, and how they add up on the real mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sndfile.hh>
#include <span>

#include "content/BuiltAssets.h"
#include "core/GameConstant.h"
#include "engine/audio/AudioEngine.h"
#include "services/AudioManager.h"
#include "support/Sandbox.h"

namespace quorravel {
namespace {

struct Sound {
    std::string name;
    double seconds;
    std::vector<float> samples;
};

std::vector<Sound> readSounds(const char* kind) {
    std::vector<Sound> sounds;
    const rapidjson::Document table = built::json("config/config_sound.json");
    for (const auto& entry : table[kind].GetArray()) {
        SndfileHandle file(built::path(entry["file"].GetString()));
        // The channels are interleaved, so the buffer needs frames times channels, while readf
        // counts in frames.
        std::vector<float> samples(file.frames() * file.channels());
        file.readf(samples.data(), file.frames());
        sounds.push_back({entry["name"].GetString(), 1.0 * file.frames() / file.samplerate(), std::move(samples)});
    }
    return sounds;
}

float peakOf(std::span<const float> samples) {
    // max returns the sample itself and not its magnitude, hence the outer abs: for -0.6 and 0.5
    // it picks -0.6, and the peak is 0.6. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

double decibelsOf(std::span<const float> samples) {
    // The mean square in decibels, relative to full scale: a constant 0.1 gives 10 * log10(0.01) =
    // -20.
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

TEST(Sounds, EffectsAreDistinctAudibleAndFreeOfClicks) {
    std::set<std::vector<float>> heard;
    for (const auto& [name, seconds, samples] : readSounds("SFX")) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(samples.empty());
        EXPECT_TRUE(heard.insert(samples).second);
        EXPECT_GT(peakOf(samples), 0.05);
        EXPECT_LT(peakOf(samples), 0.7);
        // A sound that starts or ends away from zero would jump there, which is heard as a click.
        EXPECT_NEAR(samples.front(), 0, 0.001);
        EXPECT_NEAR(samples.back(), 0, 0.001);
    }
}

TEST(Sounds, TunesAreEquallyLoudAndLoopWithoutASeam) {
    std::set<float> peaks;
    for (const auto& [name, seconds, samples] : readSounds("BGM")) {
        SCOPED_TRACE(name);
        ASSERT_GT(seconds, 25);
        EXPECT_LT(peakOf(samples), 0.5);
        EXPECT_NEAR(decibelsOf(samples), -26, 1.5);
        peaks.insert(peakOf(samples));

        // The left side bends no more sharply across the seam than it does just before and after it.
        const auto left = [&all = samples](int frame) { return all[(all.size() + 2 * frame) % all.size()]; };
        // The second difference is near zero on a smooth curve and large at a jump. Indices wrap
        // around the tune, so frame -1 is the last one and bend(0) spans the seam.
        const auto bend = [&](int frame) { return std::abs(left(frame - 1) - 2 * left(frame) + left(frame + 1)); };
        float nearby = 0;
        // Frames -1 to 1 are left out, so that a jump at the seam cannot raise the limit it is
        // measured against.
        for (int frame = 2; frame < 30; ++frame) nearby = std::max({nearby, bend(frame), bend(-frame)});
        EXPECT_LE(bend(0), 1.5 * nearby);
        EXPECT_GT(decibelsOf(std::span(samples).last(16000)), -55) << "it ends in a gap";
    }
    // Equal peaks collapse in the set, so this checks the number of tunes and also that no two
    // peak alike.
    EXPECT_EQ(peaks.size(), 14);
}

/// The mix of the first stage's tune with so many hits in each of so many frames.
std::vector<float> mixVolley(const char* hit, int frames, int hitsPerFrame) {
    // The sandbox is declared before the host and is therefore destroyed after it.
    Sandbox sandbox;
    HeadlessOptions options = sandbox.options();
    options.engine.sound = EngineOptions::Sound::Loopback;
    HeadlessHost host(options);
    AudioManager& sounds = AudioManager::getInstance();
    sounds.loadConfigFile("config/config_sound.json");
    sounds.playBgm(SOUND_BGM_STAGE[0]);
    // The hits are started first and the host then advances, so each round's hits sound within the
    // mix.
    for (int frame = 0; frame < frames; ++frame) {
        for (int i = 0; i < hitsPerFrame; ++i) sounds.playSfx(hit);
        host.frames();
    }
    return audio().takeMix();
}

TEST(Sounds, AHundredHitsAreHeardOverTheMusicWithRoomToSpare) {
    // With no hits per frame the inner loop never runs, so the empty name is not used.
    const double musicAlone = decibelsOf(mixVolley("", 100, 0));
    for (const char* hit : SOUND_SFX_WEAPON) {
        const std::vector<float> mix = mixVolley(hit, 100, 1);
        EXPECT_LT(peakOf(mix), 0.8) << hit;
        // If the music alone measured -26, the mix would have to lie between -25 and -16: the hits
        // must be noticed without drowning the tune.
        EXPECT_GT(decibelsOf(mix), musicAlone + 1) << hit;
        EXPECT_LT(decibelsOf(mix), musicAlone + 10) << hit;
    }
}

TEST(Sounds, EveryVoiceStrikingAtOnceDoesNotClip) {
    // Asks for as many hits per frame as there are voices, all of one sound, so that their peaks
    // can add up. A sample beyond 1 would clip.
    EXPECT_LE(peakOf(mixVolley(SOUND_SFX_WEAPON[0], 10, AudioEngine::MAX_VOICES)), 1);
}

}  // namespace
}  // namespace quorravel
