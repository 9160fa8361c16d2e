#pragma once

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/scene/Director.h"
#include "host/HostOptions.h"
#include "host/headless/HeadlessHost.h"

// What the benchmarks share. Those that compare two things time them in turn, frame by frame, so that whatever else the
// machine is doing weighs on both alike; the result is the counter "ratio".

namespace quorravel {

/// An empty save folder for one benchmark.
class ScratchSave {
public:
    ScratchSave() : folder_(std::filesystem::temp_directory_path() / "quorravel-bench-XXXXXX") {
        if (!mkdtemp(folder_.data())) throw std::runtime_error("Cannot make " + folder_);
    }
    ScratchSave(const ScratchSave&) = delete;
    ~ScratchSave() { std::filesystem::remove_all(folder_); }

    HeadlessOptions options() const { return {.engine = HostOptions{.saveDirectory = folder_}.resolve()}; }
    /// A file of the benchmark's own beside the save.
    std::string path(const std::string& name) const { return folder_ + "/" + name; }

private:
    std::string folder_;
};

/// Times pieces of work, in milliseconds.
class Timings {
public:
    template <class Work>
    void time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// The time that this share of the samples did not exceed.
    double percentile(double share) {
        std::ranges::sort(samples_);
        return samples_.empty() ? 0
                                : samples_[static_cast<std::size_t>(share * static_cast<double>(samples_.size() - 1))];
    }
    double median() { return percentile(0.5); }

private:
    std::vector<double> samples_;
};

/// Draws the running scene as the desktop host does, and waits until the pixels are there.
inline void drawFrame(HeadlessHost& host) {
    host.engine().draw({{}, director().getView().getFrameSize()});
    glFinish();
}

}  // namespace quorravel
