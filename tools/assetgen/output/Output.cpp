/*
 * Spreads numbered jobs over the processor's threads and writes text files, creating their folders
 * as needed.
 */
#include "output/Output.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>

namespace quorravel::art {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    // Workers draw their next index from here, so a slow job does not hold up the rest. It must
    // outlive the futures below, whose destructors wait for threads that still use it.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) {
                job(index);
            }
        });
    }
    for (auto& worker : workers) {
        // Rethrows a job's exception. That worker has stopped, but the others go on until the
        // indices run out.
        worker.get();
    }
}

void writeFile(const std::string& file, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here reveals a failed write that the destructor would pass over in silence.
    if (!(stream << text).flush()) {
        throw std::runtime_error("cannot write " + file);
    }
}

}  // namespace quorravel::art
