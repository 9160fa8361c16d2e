/*
 * Decodes sound files into 16-bit OpenAL buffers and plays them through sources, either on a
 * device or into a loopback that is mixed on request. `open` makes the new context current, and
 * the AL calls in the other methods depend on that. A path has to be loaded before it is started,
 * since `start` looks its buffer up by path. Sources are not recorded here: the caller keeps the
 * returned one and must stop it before the buffer is unloaded or the mixer destroyed.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <limits>
#include <sndfile.hh>
#include <span>

#include "engine/audio/AudioEngine.h"

namespace quorravel {

namespace {

bool isPlayable(const SndfileHandle& file) {
    // A file that was cut short does not know its length, and claims the greatest there is.
    return file.error() == SF_ERR_NO_ERROR && file.channels() <= 2 && file.samplerate() > 0 &&
           file.frames() < SF_COUNT_MAX;
}

/// Read as floats, because the decoder's own conversion wraps a peak above full scale round to the other sign.
std::vector<short> readSamples(SndfileHandle& file) {
    // Samples stay interleaved, so a stereo file gives two entries per frame.
    std::vector<short> samples;
    if ((file.format() & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16) {
        // These need no conversion, which spares a tune most of its loading time.
        samples.resize(file.frames() * file.channels());
        // Shrinks to what was really read, in case the data ends before the header says.
        samples.resize(file.read(samples.data(), static_cast<sf_count_t>(samples.size())));
        return samples;
    }
    // The library wants a multiple of the channel count; 4096 suits the one or two channels that
    // `isPlayable` admits.
    std::array<float, 4096> block;
    while (const sf_count_t count = file.read(block.data(), block.size())) {
        for (const float sample : std::span(block).first(count)) {
            // Clamping comes before the cast, so 1.2 becomes 32767, and -1.0 becomes -32767.
            samples.push_back(static_cast<short>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<short>::max()));
        }
    }
    return samples;
}

}  // namespace

double soundFileSeconds(const std::string& path) {
    const SndfileHandle file(path);
    return isPlayable(file) ? static_cast<double>(file.frames()) / file.samplerate() : 0;
}

std::unique_ptr<Mixer> Mixer::open(bool loopback) {
    // Copies of one sound started in the same frame add up in step; the limiter keeps the sum from clipping.
    constexpr ALCint DEVICE_FORMAT[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // Must agree with `render`, which makes room for two floats per frame.
    constexpr ALCint LOOPBACK_FORMAT[] = {ALC_OUTPUT_LIMITER_SOFT,
                                          ALC_TRUE,
                                          ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          AudioEngine::SAMPLE_RATE,
                                          0};
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, loopback ? LOOPBACK_FORMAT : DEVICE_FORMAT);
    if (!context) {
        // No `Mixer` exists yet to own the device, so it is closed here.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<Mixer>(device, context);
}

Mixer::~Mixer() {
    while (!buffers_.empty()) unload(buffers_.begin()->first);
    // The buffers are deleted while the context is still current; then the context goes before the
    // device it was created on.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool Mixer::load(const std::string& path) {
    if (buffers_.contains(path)) return true;
    SndfileHandle file(path);
    if (!isPlayable(file)) return false;
    const std::vector<short> samples = readSamples(file);
    if (samples.empty()) return false;

    // The entry is made only after decoding has succeeded, so a broken file leaves nothing behind
    // that would pass for loaded.
    ALuint& buffer = buffers_[path];
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the vector may go. The size is in bytes: one second of stereo
    // at 44100 is 88200 samples, or 176400 bytes.
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), file.samplerate());
    return true;
}

void Mixer::unload(const std::string& path) {
    // An unknown path does nothing. The extracted node keeps the key alive, which matters because
    // the destructor passes a reference to the map's own key.
    if (const auto entry = buffers_.extract(path)) alDeleteBuffers(1, &entry.mapped());
}

Mixer::Source Mixer::start(const std::string& path, bool loop, float volume) {
    ALuint source = 0;
    alGenSources(1, &source);
    // `at` throws when the path was never loaded.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_.at(path)));
    alSourcei(source, AL_LOOPING, loop);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    setVolume(source, volume);
    alSourcePlay(source);
    return source;
}

// Deleting the source also releases its hold on the buffer, which OpenAL refuses to delete while a
// source uses it. The handle is invalid afterwards.
void Mixer::stop(Source source) {
    alSourceStop(source);
    alDeleteSources(1, &source);
}

void Mixer::setPaused(Source source, bool paused) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Playing a source that has just run out would start it again.
    if (paused) {
        alSourcePause(source);
    } else if (state == AL_PAUSED) {
        alSourcePlay(source);
    }
}

void Mixer::setVolume(Source source, float volume) {
    alSourcef(source, AL_GAIN, volume);
}

// Appends without touching what `mix` already holds: 735 frames add 1470 floats.
void Mixer::render(int sampleFrames, std::vector<float>& mix) {
    const std::size_t end = mix.size();
    mix.resize(end + 2 * static_cast<std::size_t>(sampleFrames));
    alcRenderSamplesSOFT(device_, &mix[end], sampleFrames);
}

}  // namespace quorravel
