// Renders the scores and effects of a source folder into an asset folder, and lists them in the sound table.
#include <rapidjson/ostreamwrapper.h>
#include <rapidjson/prettywriter.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <set>
#include <sndfile.hh>

#include "Mixdown.h"

using namespace quorravel::sound;
namespace fs = std::filesystem;

namespace {

/// The sounds' names, each with its path among the assets.
using Listing = std::vector<std::pair<std::string, std::string>>;

/// Opens a source for `read`, and puts the file's name on any complaint.
auto withSource(const fs::path& path, const auto& read) {
    try {
        std::ifstream source(path);
        if (!source) reject("cannot be read");
        return read(source);
    } catch (const std::runtime_error& error) {
        // Only errors derived from std::runtime_error get the path in front of their text;
        // exceptions of other types pass through as they are.
        reject(path.string() + ": " + error.what());
    }
}

void writeWave(const fs::path& path, const Samples& samples, int channels) {
    fs::create_directories(path.parent_path());
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, SAMPLE_RATE);
    // The library counts single samples here, not frames, so one second of stereo is 64000. The
    // channels must be interleaved, and the total must be a multiple of `channels`.
    const auto count = static_cast<sf_count_t>(samples.size());
    // With samples to write, a handle that failed to open is noticed here too, since it writes
    // none.
    if (file.write(samples.data(), count) != count) reject("cannot write " + path.string());
}

/// Renders the folder's files side by side.
Listing renderFolder(const fs::path& folder, const std::function<Listing(std::istream&)>& render) {
    std::vector<std::future<Listing>> jobs;
    // A directory is listed in no fixed order, so the set sorts the paths first.
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        // `path` is copied because the set is gone once the loop ends, while jobs may still be
        // running. `render` can stay a reference, since a future from std::async waits for its job
        // when destroyed, even if an exception leaves this function. Jobs call `render` at the
        // same time, so it must not change anything that they share.
        jobs.push_back(std::async(std::launch::async, [path, &render] { return withSource(path, render); }));
    }
    Listing all;
    for (auto& job : jobs) {
        // Results are taken in path order, whichever job ends first, so the listing's order does
        // not depend on timing. get() throws again whatever its job threw.
        for (const auto& entry : job.get()) all.push_back(entry);
    }
    return all;
}

void writeTable(const fs::path& path, const std::map<std::string, Listing>& table) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path);
    rapidjson::OStreamWrapper stream(file);
    rapidjson::PrettyWriter json(stream);
    json.StartObject();
    for (const auto& [kind, listing] : table) {
        json.Key(kind.c_str());
        json.StartArray();
        for (const auto& [name, asset] : listing) {
            json.StartObject();
            // The writer tells keys from values by their turn within the object, so the first and
            // third strings become keys.
            for (const char* text : {"name", name.c_str(), "file", asset.c_str()}) json.String(text);
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
    if (!file.flush()) reject("cannot write " + path.string());
}

void renderAll(const fs::path& sources, const fs::path& assets) {
    // The instruments are read before the old sounds are deleted, so an error in them leaves the
    // asset folder as it was.
    const Orchestra orchestra =
        withSource(sources / "instruments.txt", [](std::istream& source) { return Orchestra(source); });
    fs::remove_all(assets / "sounds");

    const Listing music = renderFolder(sources / "music", [&](std::istream& source) {
        const Score score = parseScore(source, orchestra);
        const std::string asset = "sounds/music/" + score.name + ".wav";
        writeWave(assets / asset, mixMusic(score), 2);
        return Listing{{score.name, asset}};
    });
    const Listing effects = renderFolder(sources / "effects", [&](std::istream& source) {
        Listing listing;
        for (const Effect& effect : parseEffects(source, orchestra)) {
            listing.emplace_back(effect.name, "sounds/effects/" + effect.name + ".wav");
            writeWave(assets / listing.back().second, mixEffect(effect), 1);
        }
        return listing;
    });
    // Reached only when both folders have been rendered, since a failed job throws out of
    // renderFolder.
    writeTable(assets / "config/config_sound.json", {{"BGM", music}, {"SFX", effects}});
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) reject("usage: soundgen SOURCE_FOLDER ASSET_FOLDER");
        renderAll(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
