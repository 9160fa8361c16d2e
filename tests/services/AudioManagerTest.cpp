/*
 * Plays sounds through the real mixer and measures what comes out of it. The fixture writes its
 * own WAV files and sound list into the sandbox, and after() lets time pass and then tells how
 * loud one chosen tone is, where 1 is full volume. Since each tone can be measured in a mix of
 * several, the tests can follow fades, repeats, pauses and saved volumes by ear. launch() may be
 * called again within a test to act as a restart that keeps the saved settings.
 */
#include "services/AudioManager.h"

#include <cmath>
#include <numbers>

#include "engine/storage/KeyValueStore.h"
#include "services/AdsManager.h"
#include "services/Fixtures.h"

namespace quorravel {
namespace {

constexpr int RATE = AudioEngine::SAMPLE_RATE;
// Each sound is a pure tone, so that its share of the mix can be told from the others'.
constexpr int LOW = 600, HIGH = 1200, BEEP = 2400;
// One tone of each pitch at full volume adds up to 0.6 at most, which leaves the mix below
// clipping. The tolerance is in units of volume, so 0.04 is 4 percent of full.
constexpr double AMPLITUDE = 0.2, TOLERANCE = 0.04;

double phase(int pitch, std::size_t frame) {
    return 2 * std::numbers::pi * pitch * static_cast<double>(frame) / RATE;
}

/// A stereo WAV file of a tone, followed by silence.
std::string wave(int pitch, float seconds, float silence = 0) {
    const auto frames = static_cast<int>((seconds + silence) * RATE);
    std::string bytes;
    // Writes the tag and then each value in `size` bytes, lowest byte first, as the WAV format
    // asks.
    const auto put = [&](const char* tag, int size, std::initializer_list<int> values) {
        bytes += tag;
        for (const int value : values) {
            for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte));
        }
    };
    // The size counts all that follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // head of the data chunk and 4 for each stereo frame.
    put("RIFF", 4, {36 + frames * 4});
    // Two of these values pack a pair of 16-bit fields, the first in the low half. 0x20001 is
    // format 1, PCM, with 2 channels, and 0x100004 is 4 bytes a frame with 16 bits a sample.
    put("WAVEfmt ", 4, {16, 0x20001, RATE, RATE * 4, 0x100004});
    put("data", 4, {frames * 4});
    for (int i = 0; i < frames; ++i) {
        const int sample = i < seconds * RATE ? static_cast<int>(32767 * AMPLITUDE * std::sin(phase(pitch, i))) : 0;
        put("", 2, {sample, sample});
    }
    return bytes;
}

/// Listens to the real mixer.
class Sound : public ServicesTest {
protected:
    Sound() {
        sandbox.write("assets/low.wav", wave(LOW, 0.5f));
        sandbox.write("assets/high.wav", wave(HIGH, 0.5f));
        // Its tone fills only the first half second of 3.5, so hearing it later tells that the
        // tune has started over.
        sandbox.write("assets/intro.wav", wave(HIGH, 0.5f, 3));
        sandbox.write("assets/beep.wav", wave(BEEP, 0.5f));
        sandbox.write("assets/broken.wav", "RIFF");
        // The list also holds entries that must be passed over: a bare number, one without a file
        // and one whose file is no text. Of the two usable entries named "beep" the first counts,
        // so the name gives the BEEP tone and not the LOW one.
        sandbox.write("assets/sounds.json", R"({
            "BGM": [{"name": "low", "file": "low.wav"}, {"name": "high", "file": "high.wav"},
                    {"name": "intro", "file": "intro.wav"}, {"name": "broken", "file": "broken.wav"}],
            "SFX": [7, {"name": "beep"}, {"name": "beep", "file": 3}, {"name": "beep", "file": "beep.wav"},
                    {"name": "beep", "file": "low.wav"}, {"name": "hum", "file": "low.wav"},
                    {"name": "broken", "file": "broken.wav"}]})");
        launch();
    }

    void launch() {
        HeadlessOptions options = sandbox.bareOptions();
        // Loopback keeps the mixed samples within reach of takeMix, from which after() reads.
        options.engine.sound = EngineOptions::Sound::Loopback;
        start(std::move(options));
        ASSERT_TRUE(sound().loadConfigFile("sounds.json"));
    }

    static AudioManager& sound() { return AudioManager::getInstance(); }

    /// Lets time pass, and gives the volume at which a tone is heard in the last frame of it.
    double after(float seconds, int pitch) {
        game->seconds(seconds);
        const std::vector<float> mix = audio().takeMix();
        // A sixtieth of a second holds whole cycles of each tone: 10 of LOW, 20 of HIGH and 40 of
        // BEEP. The other tones therefore cancel out in the sums below. A new pitch should be a
        // multiple of 60 too.
        constexpr std::size_t WINDOW = RATE / 60;
        double sine = 0, cosine = 0;
        for (std::size_t i = 0; i < WINDOW; ++i) {
            // Samples alternate between left and right, so this walks the left ones of the last
            // WINDOW frames. at() throws if the mix is shorter than that.
            const float left = mix.at(mix.size() - 2 * (WINDOW - i));
            sine += left * std::sin(phase(pitch, i));
            cosine += left * std::cos(phase(pitch, i));
        }
        // Combining sine and cosine makes the result independent of where in its cycle the tone
        // is. At half volume the tone's height is 0.1, the root comes to 0.05 * WINDOW, and 2 *
        // 0.05 / 0.2 gives 0.5.
        return 2 * std::hypot(sine, cosine) / WINDOW / AMPLITUDE;
    }
};

TEST_F(Sound, VolumesApplyAtOnceAndOnlySavedOnesSurviveARelaunch) {
    const auto playBoth = [] {
        sound().playBgm("low");
        sound().playSfx("beep", true);
    };
    playBoth();
    EXPECT_NEAR(after(0.1f, LOW), 1, TOLERANCE);
    sound().setBgmVolume(0.5f, true);
    sound().setSfxVolume(0.25f, false);
    EXPECT_NEAR(after(0.1f, LOW), 0.5, TOLERANCE);
    EXPECT_NEAR(after(0.1f, BEEP), 0.25, TOLERANCE);

    store().setFloat("KEY_AUDIO_VOLUME", 0.1f);  // The master volume is only remembered.
    // Flushed so that the value is written out before the game starts anew. Were the master volume
    // applied, the music would be heard at 0.05 and not at 0.5.
    store().flush();
    launch();
    playBoth();
    EXPECT_NEAR(after(0.1f, LOW), 0.5, TOLERANCE);
    EXPECT_NEAR(after(0.1f, BEEP), 1, TOLERANCE);
}

TEST_F(Sound, CrossFadeEndsAtThePlayersVolume) {
    sound().setBgmVolume(0.6f, false);
    sound().playBgm("low");
    sound().playBgm("high", 1, 1);
    EXPECT_NEAR(after(0.05f, HIGH), 0, TOLERANCE);
    // About halfway through the one-second fade both tunes are near half of the player's 0.6.
    EXPECT_NEAR(after(0.5f, HIGH), 0.3, TOLERANCE);
    EXPECT_NEAR(after(0.02f, LOW), 0.3, TOLERANCE);
    EXPECT_NEAR(after(1, HIGH), 0.6, TOLERANCE);
    EXPECT_NEAR(after(0.1f, LOW), 0, TOLERANCE);
    EXPECT_EQ(sound().getPlaying(AudioType::Music).size(), 1u);
    // A finished fade must not leave a timer behind.
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

TEST_F(Sound, FadeWaitsWhilePaused) {
    sound().playBgm("low", 1);
    sound().pauseAll();
    // Two seconds would be enough to finish the one-second fade. After resuming it has to begin
    // from silence, so about a third of a second later it is only near 0.3.
    EXPECT_NEAR(after(2, LOW), 0, TOLERANCE);
    sound().resumeAll();
    EXPECT_NEAR(after(0.35f, LOW), 0.3, TOLERANCE);
}

TEST_F(Sound, CurrentTuneStartsOverOnlyWhenPausedOrOnItsWayOut) {
    sound().playBgm("intro");
    EXPECT_NEAR(after(1, HIGH), 0, TOLERANCE);
    // After one second the tune is in its silent part. Asking for it again must not restart it, or
    // the tone would be heard here.
    sound().playBgm("intro");
    EXPECT_NEAR(after(0.1f, HIGH), 0, TOLERANCE);
    sound().pauseBgm();
    // Once paused, the same request starts the tune from its beginning, where the tone is.
    sound().playBgm("intro");
    EXPECT_NEAR(after(0.1f, HIGH), 1, TOLERANCE);

    sound().playBgm("low");
    EXPECT_NEAR(after(0.1f, HIGH), 0, TOLERANCE);
    sound().stopBgm(0.5f);
    sound().playBgm("low");
    // By now the half-second fade-out is long past, so its end must not have stopped the tune that
    // was started over. The file lasts half a second, so the music also has to repeat to be heard.
    EXPECT_NEAR(after(1.2f, LOW), 1, TOLERANCE);
}

TEST_F(Sound, TimedEffectRepeatsAtThePlayersVolumeUntilItIsCutOff) {
    sound().setSfxVolume(0.4f, false);
    scene()->runAction(sound().playSfxWithAction("beep", 1.75f));
    game->frames(2);
    int framesHeard = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const double volume = after(FRAME_SECONDS, BEEP);
        // Repeats that overlapped would add up and be louder than the player's volume.
        EXPECT_LT(volume, 0.4 + TOLERANCE) << frame;
        framesHeard += volume > 0.3;
    }
    // 1.75 seconds are 105 frames, and a few are lost to the two skipped above and to the edges of
    // the sound.
    EXPECT_NEAR(framesHeard, 102, 4);
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

TEST_F(Sound, EachRunOfOneTimedActionGetsItsWholeTime) {
    const Action rumble = sound().playSfxWithAction("beep", 1.2f);
    scene()->runAction(rumble);
    game->seconds(1);
    scene()->runAction(rumble);
    // This is 1.8 seconds in, when the first run would have ended at 1.2. The second run began at
    // 1 and lasts until 2.2, so the next check, at 2.3, finds silence.
    EXPECT_NEAR(after(0.8f, BEEP), 1, TOLERANCE);
    EXPECT_NEAR(after(0.5f, BEEP), 0, TOLERANCE);
}

TEST_F(Sound, PlayingListHoldsOnlyWhatCanBeHeard) {
    const auto& effects = sound().getPlaying(AudioType::Effect);
    sound().playBgm("broken");
    // Only "hum" repeats. The list then holds one beep and two hums, as a broken or unknown sound
    // adds nothing.
    for (const char* name : {"broken", "unknown", "beep", "hum", "hum"}) sound().playSfx(name, name[0] == 'h');
    EXPECT_TRUE(sound().getPlaying(AudioType::Music).empty());
    EXPECT_EQ(effects.size(), 3u);

    // Stops one of the two hums. The other is still heard at volume 1, and the beep has run out by
    // then, which leaves one entry.
    sound().stopSfx("hum");
    EXPECT_NEAR(after(0.7f, LOW), 1, TOLERANCE);
    EXPECT_EQ(effects.size(), 1u);
    sound().stopSfx();
    EXPECT_NEAR(after(0.1f, LOW), 0, TOLERANCE);

    // Starts far more effects than there are voices. None may stay in the list once the sound's
    // half second is over.
    for (int i = 0; i < 3 * AudioEngine::MAX_VOICES; ++i) sound().playSfx("beep");
    game->seconds(0.6f);
    EXPECT_TRUE(effects.empty());
    EXPECT_FALSE(sound().loadConfigFile("beep.wav"));
}

TEST_F(Sound, SwitchingOffSilencesEverythingAndIsRemembered) {
    for (const bool relaunched : {false, true}) {
        sound().playBgm("low");
        sound().playSfx("hum", true);
        sound().playSFXInTime("beep", "key", 5);
        // Switched off in the first round only. The second follows a relaunch, so its silence has
        // to come from the saved setting.
        if (!relaunched) sound().setAudio(false);
        EXPECT_NEAR(after(0.2f, LOW) + after(0.1f, BEEP), 0, TOLERANCE);
        launch();
    }
    sound().setAudio(true);
    sound().playBgm("low");
    EXPECT_NEAR(after(0.1f, LOW), 1, TOLERANCE);
}

TEST_F(Sound, FullScreenAdSilencesTheGameUntilItClosesOrFails) {
    // Fetched before any event is raised, so that the manager exists to receive them.
    const AdsManager& ads = AdsManager::getInstance();
    sound().playBgm("low");
    // The event names are put together from both loops, which gives four pairs such as
    // "onAdsVideoStarted" and "onAdsVideoFailed".
    for (const std::string kind : {"onAdsVideo", "onAdsInterstitial"}) {
        for (const char* end : {"Closed", "Failed"}) {
            SCOPED_TRACE(kind + end);
            phone().raise(kind + "Started");
            EXPECT_FALSE(ads.isInterrupting()) << "not before the game loop takes the event";
            EXPECT_NEAR(after(0.2f, LOW), 0, TOLERANCE);
            EXPECT_TRUE(ads.isInterrupting());
            phone().raise(kind + end);
            // The tune has to return by itself at its former volume, as nothing here plays it
            // again.
            EXPECT_NEAR(after(0.2f, LOW), 1, TOLERANCE);
            EXPECT_FALSE(ads.isInterrupting());
        }
    }
}

}  // namespace
}  // namespace quorravel
