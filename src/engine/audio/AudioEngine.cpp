/*
 * Keeps its own countdown for every playing sound and treats the mixer as optional, so durations,
 * states and finish callbacks work the same without a device. `play` looks up the sound, has it
 * loaded and registers a voice under a new id; `update` counts the voices down, and `stop` takes
 * them out. Voices point into the table of sounds, whose entries are never removed.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace quorravel {

namespace {

/// Longer sounds are music: their samples are freed when they stop.
constexpr double LONGEST_KEPT_SECONDS = 8;

struct Sound {
    std::string path;
    double seconds = 0;
};

struct Voice {
    const Sound* sound;
    // Infinite for a loop, so the countdown never ends it.
    double secondsLeft;
    float volume;
    Mixer::Source source = 0;
    bool paused = false;
    std::function<void()> onFinish;
};

// Written so that NaN becomes 0 as well as negative volumes; anything above 1 becomes 1.
float validVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

struct AudioEngine::Impl {
    Output output;
    std::unique_ptr<Mixer> mixer;
    std::map<std::string, Sound> sounds;
    std::map<Id, Voice> voices;
    Id nextId = 0;
    std::vector<float> mix;

    // The file is looked up and measured once per name, and the result is kept whatever it was.
    const Sound& sound(const std::string& file) {
        const auto [entry, isNew] = sounds.try_emplace(file);
        if (isNew) entry->second = {files().find(file), soundFileSeconds(files().find(file))};
        return entry->second;
    }

    // Without a mixer, a known length is enough for a sound to count as loaded.
    bool load(const std::string& file) {
        const bool loaded = sound(file).seconds > 0 && (!mixer || mixer->load(sound(file).path));
        if (!loaded) files().reportMissing("sound", file);
        return loaded;
    }

    Voice* voice(Id id) {
        const auto found = voices.find(id);
        return found == voices.end() ? nullptr : &found->second;
    }

    // A copy of the ids, so that callers can stop voices while they go through it.
    std::vector<Id> ids(const Sound* onlyOf = nullptr) const {
        std::vector<Id> all;
        for (const auto& [id, voice] : voices) {
            if (!onlyOf || voice.sound == onlyOf) all.push_back(id);
        }
        return all;
    }

    void setPaused(Id id, bool paused) {
        Voice* found = voice(id);
        // The mixer is told only when the state really changes.
        if (found && std::exchange(found->paused, paused) != paused && mixer) mixer->setPaused(found->source, paused);
    }
};

AudioEngine::AudioEngine(Output output) : impl_(std::make_unique<Impl>(Impl{output})) {
    if (output == Output::Silent) return;
    impl_->mixer = Mixer::open(output == Output::Loopback);
    if (!impl_->mixer) logInfo("audio", "There is no sound device, so the game is silent.");
}

AudioEngine::~AudioEngine() {
    stopAll();
}

// Loops are exempt from the limit but count towards it. Ids only go up, so one kept after its
// voice has ended finds nothing rather than a newer sound.
AudioEngine::Id AudioEngine::play(const std::string& file, bool loop, float volume) {
    // A flurry of effects must not keep the music from starting.
    if ((!loop && impl_->voices.size() >= MAX_VOICES) || !impl_->load(file)) return INVALID_ID;
    const Sound& sound = impl_->sound(file);
    Voice voice{&sound, loop ? INFINITY : sound.seconds, validVolume(volume)};
    if (impl_->mixer) voice.source = impl_->mixer->start(sound.path, loop, voice.volume);
    impl_->voices.emplace(impl_->nextId, std::move(voice));
    return impl_->nextId++;
}

// Called only when the sound runs out by itself; `stop` discards it uncalled. For an id that no
// longer plays, the callback is dropped.
void AudioEngine::setFinishCallback(Id id, std::function<void()> callback) {
    if (Voice* voice = impl_->voice(id)) voice->onFinish = std::move(callback);
}

void AudioEngine::stop(Id id) {
    // Taken out first, so that the search below finds only other voices of the same sound. Samples
    // longer than 8 s are freed with the last of them.
    const auto entry = impl_->voices.extract(id);
    if (!entry || !impl_->mixer) return;
    const Sound* sound = entry.mapped().sound;
    impl_->mixer->stop(entry.mapped().source);
    if (sound->seconds > LONGEST_KEPT_SECONDS && impl_->ids(sound).empty()) impl_->mixer->unload(sound->path);
}

void AudioEngine::pause(Id id) {
    impl_->setPaused(id, true);
}

void AudioEngine::resume(Id id) {
    impl_->setPaused(id, false);
}

void AudioEngine::stopAll() {
    for (const Id id : impl_->ids()) stop(id);
}

void AudioEngine::pauseAll() {
    for (const Id id : impl_->ids()) pause(id);
}

void AudioEngine::resumeAll() {
    for (const Id id : impl_->ids()) resume(id);
}

void AudioEngine::setVolume(Id id, float volume) {
    Voice* voice = impl_->voice(id);
    if (!voice) return;
    voice->volume = validVolume(volume);
    if (impl_->mixer) impl_->mixer->setVolume(voice->source, voice->volume);
}

float AudioEngine::getVolume(Id id) const {
    return impl_->voice(id) ? impl_->voice(id)->volume : 0;
}

AudioEngine::State AudioEngine::getState(Id id) const {
    const Voice* voice = impl_->voice(id);
    return !voice ? State::Stopped : voice->paused ? State::Paused : State::Playing;
}

void AudioEngine::preload(const std::string& file) {
    impl_->load(file);
}

// Frees the samples but keeps the path and length, so `getDuration` needs no second look at the
// file.
void AudioEngine::uncache(const std::string& file) {
    const Sound& sound = impl_->sound(file);
    for (const Id id : impl_->ids(&sound)) stop(id);
    if (impl_->mixer) impl_->mixer->unload(sound.path);
}

float AudioEngine::getDuration(const std::string& file) {
    return static_cast<float>(impl_->sound(file).seconds);
}

void AudioEngine::update(float seconds) {
    if (impl_->output == Output::Loopback && impl_->mixer) {
        impl_->mixer->render(static_cast<int>(std::lround(seconds * SAMPLE_RATE)), impl_->mix);
    }
    // Gathered before anything is stopped, because stopping and the callbacks both change
    // `voices`.
    std::vector<Id> ended;
    for (auto& [id, voice] : impl_->voices) {
        // A paused voice keeps its remaining time.
        if (!voice.paused && (voice.secondsLeft -= seconds) <= 0) ended.push_back(id);
    }
    for (const Id id : ended) {
        // An earlier callback may have stopped it.
        const std::function<void()> onFinish = impl_->voice(id) ? std::move(impl_->voice(id)->onFinish) : nullptr;
        // The voice goes before its callback runs, so its place is already free if the callback
        // plays another sound.
        stop(id);
        if (onFinish) onFinish();
    }
}

// Leaves the buffer empty. It is filled only with loopback output.
std::vector<float> AudioEngine::takeMix() {
    return std::exchange(impl_->mix, {});
}

}  // namespace quorravel
