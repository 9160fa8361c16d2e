#pragma once

namespace quorravel {

/// What a round pays that ends with no monster left.
enum class AllKillKind { Coins, MP, CoinsWithVideo };

/// What has reached its maximum; `Diamonds` tells of those won at a stage clear instead.
enum class MaximumKind { Weapons, Partners, MP, Diamonds };

}  // namespace quorravel
