#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SoundNames.h"
#include "engine/action/Action.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Singleton.h"

namespace quorravel {

enum class AudioType { Music, Effect };

/// One entry of the sound table.
struct SmartAudioInfo {
    std::string name;
    std::string file;
};

/// A sound that was started and has not ended.
struct SmartAudio {
    std::string name;
    AudioEngine::Id id;
    /// How much of the player's volume a fade leaves it, from 0 to 1.
    float level = 1;
    bool fadingOut = false;
};

/// An effect that repeats back to back until its time is spent.
struct UpdateSfx {
    std::string key;
    std::string file;
    AudioEngine::Id id;
    float secondsLeft;
};

/// Plays music and effects by name, at the volumes that the player chose. An unknown name plays nothing.
class AudioManager final : public Singleton<AudioManager>, public TimerTarget {
public:
    AudioManager();

    /// Adds the entries of a sound table. False when the file is not a JSON object.
    bool loadConfigFile(const std::string& path);
    /// The empty name preloads the whole table.
    void preloadBgm(const std::string& name = {}) { preload(music_, name); }
    void preloadSfx(const std::string& name = {}) { preload(effects_, name); }
    void preloadAll();

    /// Loops a tune in place of the current one. The tune that is already playing goes on.
    void playBgm(const std::string& name, float fadeInSeconds = 0, float fadeOutSeconds = 0);
    void stopBgm(float fadeOutSeconds = 0);
    void pauseBgm();
    void resumeBgm();

    void playSfx(const std::string& name, bool loop = false);
    /// Repeats an effect for so many seconds, and then cuts it off.
    void playSFXInTime(const std::string& name, const std::string& key, float seconds);
    /// Each acts on the first playing effect of that name or, with the empty name, on all.
    void stopSfx(const std::string& name = {});
    void pauseSfx(const std::string& name = {});
    void resumeSfx(const std::string& name = {});

    void pauseAll() { audio().pauseAll(); }
    void resumeAll() { audio().resumeAll(); }
    void stopAll();

    // The same, as steps of an action sequence.

    Action playSfxWithAction(const std::string& name, bool loop = false);
    Action playSfxWithAction(const std::string& name, float seconds);
    Action stopSfxWithAction(const std::string& name);
    Action playBgmWithAction(const std::string& name, float fadeInSeconds = 0, float fadeOutSeconds = 0);
    Action stopBgmWithAction(float fadeOutSeconds = 0);

    // The player's switches and volumes. A volume applies at once to what is playing.

    void setAudio(bool on);
    void setBgm(bool on);
    void setSfx(bool on);
    bool getAudio() const { return on_; }
    bool getBgm() const { return music_.on; }
    bool getSfx() const { return effects_.on; }

    void setVolume(float volume, bool save);
    void setBgmVolume(float volume, bool save) { setChannelVolume(music_, volume, save); }
    void setSfxVolume(float volume, bool save);
    float getVolume() const { return volume_; }
    float getBgmVolume() const { return music_.volume; }
    float getSfxVolume() const { return effects_.volume; }

    /// Oldest first: the last of the music is the current tune.
    const std::vector<SmartAudio>& getPlaying(AudioType type) const {
        return (type == AudioType::Music ? music_ : effects_).playing;
    }

private:
    /// What music and effects each have for themselves.
    struct Channel {
        Channel(const char* switchKey, const char* volumeKey);

        const char* switchKey;
        const char* volumeKey;
        bool on;
        float volume;
        std::vector<SmartAudioInfo> table;
        std::vector<SmartAudio> playing;
    };

    /// Null when the sound is unknown or switched off.
    const SmartAudioInfo* findAudible(const Channel& channel, const std::string& name) const;
    void preload(const Channel& channel, const std::string& name);
    void setChannelVolume(Channel& channel, float volume, bool save);
    static void stop(Channel& channel, AudioEngine::Id id);
    static void removeAudio(Channel& channel, AudioEngine::Id id);
    std::vector<AudioEngine::Id> selectEffects(const std::string& name) const;

    void fade(AudioEngine::Id id, float seconds);
    /// False once the fade is over.
    bool stepFade(AudioEngine::Id id, float step);

    void playTimedRound(UpdateSfx& effect);
    void sfxFinishChecking(AudioEngine::Id id);
    void sfxTimeChecking(const std::string& key);

    bool on_;
    float volume_;
    Channel music_{"KEY_AUDIO_BGM", "KEY_AUDIO_BGM_VOLUME"};
    Channel effects_{"KEY_AUDIO_SFX", "KEY_AUDIO_SFX_VOLUME"};
    std::vector<UpdateSfx> timedEffects_;
    std::uint64_t timedKeyCount_ = 0;
};

}  // namespace quorravel
