#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorravel {

/// Plays sound files from the assets. Each playing sound has an id; an id whose sound has ended is ignored.
class AudioEngine {
public:
    using Id = int;
    static constexpr Id INVALID_ID = -1;
    static constexpr int MAX_VOICES = 32;
    static constexpr int SAMPLE_RATE = 44100;

    enum class Output {
        /// The system's sound device or, when there is none, silence.
        Device,
        /// Nothing is decoded or mixed, but sounds still last as long as their files.
        Silent,
        /// The real mixer, which `update` runs in step with the frames for `takeMix` to read.
        Loopback,
    };
    enum class State { Stopped, Playing, Paused };

    explicit AudioEngine(Output output);
    ~AudioEngine();

    /// `INVALID_ID` when the file is missing or broken (which is reported), or, for a sound that does not loop, when
    /// every voice is busy.
    Id play(const std::string& file, bool loop = false, float volume = 1);
    /// Called on the game loop when the sound ends by itself, not when it is stopped.
    void setFinishCallback(Id id, std::function<void()> callback);
    void stop(Id id);
    void pause(Id id);
    void resume(Id id);
    void stopAll();
    void pauseAll();
    void resumeAll();

    void setVolume(Id id, float volume);
    float getVolume(Id id) const;
    State getState(Id id) const;

    void preload(const std::string& file);
    /// Stops the file's sounds and frees its samples.
    void uncache(const std::string& file);
    /// In seconds; 0 for a file that cannot be played.
    float getDuration(const std::string& file);

    /// Advances by one frame. A sound's end is counted in frames, so it is the same with and without a device.
    void update(float seconds);
    /// With `Output::Loopback`: what was mixed since the last call, left and right interleaved.
    std::vector<float> takeMix();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

AudioEngine& audio();

}  // namespace quorravel
