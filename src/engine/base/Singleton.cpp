/*
 * Keeps the singletons' destroy functions in order of creation and runs them from the back.
 */
#include "engine/base/Singleton.h"

#include <vector>

namespace quorravel {

namespace {
std::vector<void (*)()> destroyers;
}

void detail::registerSingleton(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void destroySingletons() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // Removed before the call, so that one registered meanwhile gets its own turn.
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace quorravel
