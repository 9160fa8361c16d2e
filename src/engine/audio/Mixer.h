#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorravel {

/// The part of the audio engine that makes sound: decoded files and their voices, on a device or on a loopback.
class Mixer {
public:
    using Source = unsigned;

    /// Null when there is no such device.
    static std::unique_ptr<Mixer> open(bool loopback);
    Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// False when the file cannot be decoded.
    bool load(const std::string& path);
    /// The file's sources must have been stopped.
    void unload(const std::string& path);

    /// Starts a file that is loaded.
    Source start(const std::string& path, bool loop, float volume);
    void stop(Source source);
    void setPaused(Source source, bool paused);
    void setVolume(Source source, float volume);

    /// On a loopback: mixes that many more frames of sound onto the end of `mix`.
    void render(int sampleFrames, std::vector<float>& mix);

private:
    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::string, unsigned> buffers_;
};

/// The length of a mono or stereo sound file in seconds, read from its header; 0 when it is not one.
double soundFileSeconds(const std::string& path);

}  // namespace quorravel
