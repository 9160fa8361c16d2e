#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace quorravel {

class DigitLabel;
class ProgressTimer;
class TrillionNumber;

/// The size of one figure in the strips that the board's objects count with.
inline constexpr Size BOARD_DIGIT_SIZE{15, 24};

/// The bar at the foot of a monster or a coffin, with the hit points written over its right end.
class HitPointGauge : public Node {
public:
    void setup(const std::string& frame, const std::string& bar, const std::string& digits);
    void setHitPoints(const TrillionNumber& left, const TrillionNumber& maximum);

private:
    ProgressTimer* bar_ = nullptr;
    DigitLabel* number_ = nullptr;
};

}  // namespace quorravel
