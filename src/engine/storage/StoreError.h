#pragma once

#include "engine/Refusal.h"

namespace quorravel {

/// The save folder cannot be used. The message is a sentence for the player.
struct StoreError : Refusal {
    using Refusal::Refusal;
};

}  // namespace quorravel
