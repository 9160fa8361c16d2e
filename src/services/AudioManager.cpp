/*
 * Plays music, effects and timed effects through the audio engine and keeps the switches and
 * volumes in the key-value store. A request looks its name up in the channel's table, starts the
 * file and records the engine's id in a playing list; later stops, pauses, fades and volume
 * changes work from those ids. Timers step the fades and count down the timed effects, while
 * finish callbacks drop ended effects or start the next timed round. Timed effects have a list of
 * their own, so stopping or pausing effects by name does not touch them.
 */
#include "services/AudioManager.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/storage/KeyValueStore.h"

namespace quorravel {

namespace {

constexpr const char* KEY_AUDIO = "KEY_AUDIO";
constexpr const char* KEY_AUDIO_VOLUME = "KEY_AUDIO_VOLUME";
// Both the timer's interval and the time credited to each step, so a change here alters a fade's
// smoothness and not its length.
constexpr float FADE_STEP_SECONDS = 0.1f;
constexpr float TIME_CHECK_SECONDS = 0.01f;

// Limits a volume to 0 to 1: -0.5 gives 0 and 1.5 gives 1. The comparison is false for NaN, so
// that ends as 0 too.
float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

/// False when the switch already stood that way.
bool flipSwitch(bool& current, bool on, const char* key) {
    if (current == on) return false;
    current = on;
    store().setBool(key, on);
    store().flush();
    return true;
}

void saveVolume(const char* key, float volume) {
    store().setFloat(key, volume);
    store().flush();
}

void addEntries(std::vector<SmartAudioInfo>& table, const Json& entries) {
    for (const Json& entry : entries.elements()) {
        SmartAudioInfo info{entry["name"].asString(), entry["file"].asString()};
        // No empty name gets into the table, which leaves the empty name free to mean the whole
        // table elsewhere.
        if (!info.name.empty() && !info.file.empty()) table.push_back(std::move(info));
    }
}

// The id gives each tune a timer of its own, so an old tune can fade out while the next one fades
// in. Id 7 gives audio_key_bgm_7.
std::string fadeKey(AudioEngine::Id id) {
    return format("audio_key_bgm_%d", id);
}

}  // namespace

AudioManager::Channel::Channel(const char* switchKey, const char* volumeKey)
    : switchKey(switchKey),
      volumeKey(volumeKey),
      on(store().getBool(switchKey, true)),
      volume(clampVolume(store().getFloat(volumeKey, 1))) {}

AudioManager::AudioManager()
    : on_(store().getBool(KEY_AUDIO, true)), volume_(clampVolume(store().getFloat(KEY_AUDIO_VOLUME, 1))) {}

// Both tables are appended to, so a second file adds to the first, and on a duplicate name the
// lookup finds the earlier entry.
bool AudioManager::loadConfigFile(const std::string& path) {
    const Json config = Json::load(path);
    addEntries(music_.table, config["BGM"]);
    addEntries(effects_.table, config["SFX"]);
    return config.isObject();
}

void AudioManager::preloadAll() {
    preloadBgm();
    preloadSfx();
}

void AudioManager::preload(const Channel& channel, const std::string& name) {
    for (const SmartAudioInfo& info : channel.table) {
        if (name.empty() || info.name == name) audio().preload(info.file);
        if (info.name == name) return;
    }
}

// Needs the master switch and the channel's own. The pointer leads into the table, so it holds
// only until the table next grows; the callers use it at once.
const SmartAudioInfo* AudioManager::findAudible(const Channel& channel, const std::string& name) const {
    const auto found = std::ranges::find(channel.table, name, &SmartAudioInfo::name);
    return on_ && channel.on && found != channel.table.end() ? &*found : nullptr;
}

void AudioManager::stop(Channel& channel, AudioEngine::Id id) {
    audio().stop(id);
    removeAudio(channel, id);
}

void AudioManager::removeAudio(Channel& channel, AudioEngine::Id id) {
    // Does nothing when the id is no longer listed, so a finish callback may come after the sound
    // was already removed.
    std::erase_if(channel.playing, [id](const SmartAudio& sound) { return sound.id == id; });
}

void AudioManager::stopAll() {
    audio().stopAll();
    unscheduleAll();
    music_.playing.clear();
    effects_.playing.clear();
    timedEffects_.clear();
}

// Music.

void AudioManager::playBgm(const std::string& name, float fadeInSeconds, float fadeOutSeconds) {
    const SmartAudioInfo* info = findAudible(music_, name);
    // An unknown or silenced name returns before the current tune is touched, so that one plays
    // on.
    if (!info) return;

    if (!music_.playing.empty() && music_.playing.back().name == name) {
        const SmartAudio& current = music_.playing.back();
        if (audio().getState(current.id) == AudioEngine::State::Playing && !current.fadingOut) return;
        fadeOutSeconds = 0;  // It starts over, and two copies of one tune would clash.
    }
    stopBgm(fadeOutSeconds);

    // With a fade-in the tune starts silent and the timer raises its level; without one it starts
    // at the full music volume.
    const float level = fadeInSeconds > 0 ? 0 : 1;
    const AudioEngine::Id id = audio().play(info->file, true, level * music_.volume);
    if (id == AudioEngine::INVALID_ID) return;
    music_.playing.push_back({name, id, level});
    if (fadeInSeconds > 0) fade(id, fadeInSeconds);
}

void AudioManager::stopBgm(float fadeOutSeconds) {
    if (music_.playing.empty()) return;
    SmartAudio& current = music_.playing.back();
    if (fadeOutSeconds <= 0) return stop(music_, current.id);
    current.fadingOut = true;
    fade(current.id, fadeOutSeconds);
}

void AudioManager::pauseBgm() {
    if (!music_.playing.empty()) audio().pause(music_.playing.back().id);
}

void AudioManager::resumeBgm() {
    if (!music_.playing.empty()) audio().resume(music_.playing.back().id);
}

// Each tick moves the level by the interval's share of the whole: a fade of 2 seconds takes steps
// of 0.1 / 2 = 0.05, about 20 of them from end to end. Both callers rule out a length of 0 before
// coming here.
void AudioManager::fade(AudioEngine::Id id, float seconds) {
    schedule(fadeKey(id), FADE_STEP_SECONDS, [this, id, seconds] {
        if (!stepFade(id, FADE_STEP_SECONDS / seconds)) unschedule(fadeKey(id));
    });
}

bool AudioManager::stepFade(AudioEngine::Id id, float step) {
    const auto tune = std::ranges::find(music_.playing, id, &SmartAudio::id);
    if (tune == music_.playing.end()) return false;
    // A paused tune keeps its timer and its level, so the fade goes on from there after it
    // resumes.
    if (audio().getState(id) == AudioEngine::State::Paused) return true;

    tune->level = clampVolume(tune->level + (tune->fadingOut ? -step : step));
    // The fade scales the music volume and does not replace it: level 0.5 at volume 0.6 plays at
    // 0.3.
    audio().setVolume(id, tune->level * music_.volume);
    if (!tune->fadingOut) return tune->level < 1;
    if (tune->level > 0) return true;
    stop(music_, id);
    return false;
}

// Effects.

void AudioManager::playSfx(const std::string& name, bool loop) {
    const SmartAudioInfo* info = findAudible(effects_, name);
    if (!info) return;
    const AudioEngine::Id id = audio().play(info->file, loop, effects_.volume);
    if (id == AudioEngine::INVALID_ID) return;
    // Listed before the callback is set, so that the callback has an entry to remove.
    effects_.playing.push_back({name, id});
    audio().setFinishCallback(id, [this, id] { removeAudio(effects_, id); });
}

// With ids 1 "hit", 2 "step" and 3 "hit" playing, "hit" selects just 1 and the empty name selects
// 1, 2 and 3. The ids are a copy because stopping an effect erases it from the list walked here.
std::vector<AudioEngine::Id> AudioManager::selectEffects(const std::string& name) const {
    std::vector<AudioEngine::Id> ids;
    for (const SmartAudio& effect : effects_.playing) {
        if (effect.name == name) return {effect.id};
        if (name.empty()) ids.push_back(effect.id);
    }
    return ids;
}

void AudioManager::stopSfx(const std::string& name) {
    for (const AudioEngine::Id id : selectEffects(name)) stop(effects_, id);
}

void AudioManager::pauseSfx(const std::string& name) {
    for (const AudioEngine::Id id : selectEffects(name)) audio().pause(id);
}

void AudioManager::resumeSfx(const std::string& name) {
    for (const AudioEngine::Id id : selectEffects(name)) audio().resume(id);
}

// Timed effects.

void AudioManager::playSFXInTime(const std::string& name, const std::string& key, float seconds) {
    const SmartAudioInfo* info = findAudible(effects_, name);
    if (!info) return;
    timedEffects_.push_back({key, info->file, AudioEngine::INVALID_ID, seconds});
    playTimedRound(timedEffects_.back());
    schedule(key, TIME_CHECK_SECONDS, [this, key] { sfxTimeChecking(key); });
}

void AudioManager::playTimedRound(UpdateSfx& effect) {
    effect.id = audio().play(effect.file, false, effects_.volume);
    audio().setFinishCallback(effect.id, [this, id = effect.id] { sfxFinishChecking(id); });
}

void AudioManager::sfxFinishChecking(AudioEngine::Id id) {
    const auto finished = std::ranges::find(timedEffects_, id, &UpdateSfx::id);
    // An effect that ran out of time has left the list, so its last round is not followed by
    // another.
    if (finished != timedEffects_.end()) playTimedRound(*finished);
}

void AudioManager::sfxTimeChecking(const std::string& key) {
    for (UpdateSfx& effect : timedEffects_) {
        if (effect.key == key) effect.secondsLeft -= TIME_CHECK_SECONDS;
        if (effect.secondsLeft <= 0) audio().stop(effect.id);
    }
    // Erased after the walk, since erasing inside it would invalidate the loop's iterators.
    std::erase_if(timedEffects_, [](const UpdateSfx& effect) { return effect.secondsLeft <= 0; });
    // Every run of one action has the same key, so the timer stays for as long as any of them needs it.
    if (std::ranges::count(timedEffects_, key, &UpdateSfx::key) == 0) unschedule(key);
}

// Actions.

Action AudioManager::playSfxWithAction(const std::string& name, bool loop) {
    return call([this, name, loop] { playSfx(name, loop); });
}

Action AudioManager::playSfxWithAction(const std::string& name, float seconds) {
    // The key is made when the action is built, not when it runs, and the counter keeps two
    // actions apart. Count 7 gives the ending 007, and count 1000 gives 1000.
    const std::string key = format("SFX_WAITING_LIST_%03lld", timedKeyCount_++);
    return call([this, name, key, seconds] { playSFXInTime(name, key, seconds); });
}

Action AudioManager::stopSfxWithAction(const std::string& name) {
    return call([this, name] { stopSfx(name); });
}

Action AudioManager::playBgmWithAction(const std::string& name, float fadeInSeconds, float fadeOutSeconds) {
    return call([=, this] { playBgm(name, fadeInSeconds, fadeOutSeconds); });
}

Action AudioManager::stopBgmWithAction(float fadeOutSeconds) {
    return call([=, this] { stopBgm(fadeOutSeconds); });
}

// Switches and volumes.

void AudioManager::setAudio(bool on) {
    // A change of the master switch overrides the channels' own: with only music off, turning
    // audio off and on again leaves music on.
    if (!flipSwitch(on_, on, KEY_AUDIO)) return;
    setBgm(on);
    setSfx(on);
}

void AudioManager::setBgm(bool on) {
    if (!flipSwitch(music_.on, on, music_.switchKey) || on) return;
    while (!music_.playing.empty()) stopBgm();
}

void AudioManager::setSfx(bool on) {
    if (!flipSwitch(effects_.on, on, effects_.switchKey) || on) return;
    stopSfx();
    for (const UpdateSfx& effect : timedEffects_) audio().stop(effect.id);
    // The countdown timers are left running here; each finds no entry with its key on its next
    // tick and ends itself.
    timedEffects_.clear();
}

void AudioManager::setVolume(float volume, bool save) {
    // Kept for getVolume and for storage. Playback uses the channel volumes, which this call sets
    // to the same value.
    volume_ = clampVolume(volume);
    setBgmVolume(volume, save);
    setSfxVolume(volume, save);
    if (save) saveVolume(KEY_AUDIO_VOLUME, volume_);
}

void AudioManager::setSfxVolume(float volume, bool save) {
    setChannelVolume(effects_, volume, save);
    for (const UpdateSfx& effect : timedEffects_) audio().setVolume(effect.id, effects_.volume);
}

void AudioManager::setChannelVolume(Channel& channel, float volume, bool save) {
    channel.volume = clampVolume(volume);
    for (const SmartAudio& sound : channel.playing) audio().setVolume(sound.id, sound.level * channel.volume);
    if (save) saveVolume(channel.volumeKey, channel.volume);
}

}  // namespace quorravel
