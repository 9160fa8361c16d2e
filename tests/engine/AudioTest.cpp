/*
 * Plays generated tones through the engine's loopback output and measures the mix instead of
 * listening to it. Each test starts sounds, lets the host run for a while and calls listen, which
 * reduces a tenth of a second to the peak of each side and a count of cycles. Every listen also
 * moves the game on by 0.2 seconds, and the tests budget the half-second tone accordingly.
 */
#include <numbers>
#include <sndfile.hh>

#include "engine/EngineTest.h"
#include "engine/audio/AudioEngine.h"

namespace quorravel {
namespace {

struct Audio : EngineTest {
    Audio() : EngineTest(EngineOptions::Sound::Loopback) { writeTone("tone.ogg", 0.5f, 0.4f); }

    /// 440 Hz on the left, and silence on the right.
    std::string writeTone(const std::string& name, float seconds, float amplitude) const {
        // The empty write supplies the full path that libsndfile then fills. The handle closes
        // when the function returns, so the caller gets a finished file.
        const std::string path = sandbox.write("assets/" + name, "");
        SndfileHandle file(path, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, AudioEngine::SAMPLE_RATE);
        for (int i = 0; i < seconds * AudioEngine::SAMPLE_RATE; ++i) {
            const double phase = 2 * std::numbers::pi * 440 * i / AudioEngine::SAMPLE_RATE;
            const double frame[] = {amplitude * std::sin(phase), 0};
            file.writef(frame, 1);
        }
        return path;
    }

    struct Heard {
        float leftPeak = 0, rightPeak = 0;
        int cycles = 0;
    };

    /// The second half of the next 0.2 seconds: the mixer eases every change in.
    Heard listen() {
        host->seconds(0.1f);
        // Throws away the first half, in which a change may still be fading in.
        audio().takeMix();
        host->seconds(0.1f);
        const std::vector<float> mix = audio().takeMix();
        EXPECT_FALSE(mix.empty());
        Heard heard;
        // The samples alternate between left and right. The loop starts at the second pair because
        // counting cycles needs the left sample before.
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            heard.leftPeak = std::max(heard.leftPeak, mix[i]);
            heard.rightPeak = std::max(heard.rightPeak, mix[i + 1]);
            // Counts each rise through zero, one a cycle: 440 Hz gives 44 in 0.1 seconds.
            heard.cycles += mix[i - 2] < 0 && mix[i] >= 0;
        }
        return heard;
    }
};

TEST_F(Audio, PlaysAtItsPitchSideAndVolumeThenReportsItsEndOnce) {
    const AudioEngine::Id id = audio().play("tone.ogg");
    audio().setFinishCallback(id, mark('f'));
    const Heard heard = listen();
    EXPECT_NEAR(heard.cycles, 44, 1);
    EXPECT_NEAR(heard.leftPeak, 0.4, 0.03);
    EXPECT_LT(heard.rightPeak, 0.01);
    audio().setVolume(id, 0.25f);
    EXPECT_NEAR(listen().leftPeak, 0.1, 0.01);
    // Two listens have used 0.4 of the 0.5 seconds, so the end must not have been reported yet.
    EXPECT_EQ(trace, "");
    host->seconds(0.1f);
    EXPECT_LT(listen().leftPeak, 0.001);
    EXPECT_EQ(trace, "f");
}

TEST_F(Audio, PausedSoundWaitsAndALoopLastsUntilStopped) {
    audio().play("tone.ogg");
    audio().pauseAll();
    // Longer than the tone itself: if time went on during the pause, nothing would be left to hear
    // after resuming.
    host->seconds(1);
    EXPECT_LT(listen().leftPeak, 0.001);
    audio().resumeAll();
    EXPECT_NEAR(listen().leftPeak, 0.4, 0.03);

    const AudioEngine::Id loop = audio().play("tone.ogg", true);
    audio().setFinishCallback(loop, mark('f'));
    // By now the first tone has long ended, so what is heard is the loop, four lengths on.
    host->seconds(2);
    EXPECT_NEAR(listen().leftPeak, 0.4, 0.03);
    audio().stop(loop);
    EXPECT_LT(listen().leftPeak, 0.001);
    // Neither starting over nor being stopped counts as reaching the end.
    EXPECT_EQ(trace, "");
}

TEST_F(Audio, PeaksAboveFullScaleDoNotWrapRoundAndCrackle) {
    // Peaks of 1.1 that wrapped round would change sign and add crossings. At volume 0.5 the mix
    // itself stays within range, so extra cycles could only come from decoding.
    writeTone("loud.ogg", 0.5f, 1.1f);
    audio().play("loud.ogg", false, 0.5f);
    EXPECT_NEAR(listen().cycles, 44, 1);
}

TEST_F(Audio, MusicStartsEvenWhenEffectsHoldEveryVoice) {
    // Silent effects take up the voices, so the peak measured later belongs to the loop alone. One
    // more effect is refused, while a looping sound still gets to play.
    for (int voice = 0; voice < AudioEngine::MAX_VOICES; ++voice) audio().play("tone.ogg", false, 0);
    EXPECT_EQ(audio().play("tone.ogg"), AudioEngine::INVALID_ID);
    audio().play("tone.ogg", true);
    EXPECT_NEAR(listen().leftPeak, 0.4, 0.03);
}

TEST_F(Audio, MissingOrBrokenSoundIsOneLogLine) {
    const std::string whole = *readFile(writeTone("long.ogg", 8, 0.4f));
    // The beginning is intact, so the damage only shows further into the file.
    sandbox.write("assets/cut.ogg", whole.substr(0, whole.size() * 3 / 4));
    sandbox.write("assets/text.ogg", "not a sound");
    // The cut file is tried twice but expected once in the log.
    for (const char* name : {"none.ogg", "text.ogg", "cut.ogg", "cut.ogg"}) {
        EXPECT_EQ(audio().play(name), AudioEngine::INVALID_ID) << name;
    }
    expectMissing({"none.ogg", "text.ogg", "cut.ogg"});
}

}  // namespace
}  // namespace quorravel
