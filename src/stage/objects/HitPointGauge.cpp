#include "stage/objects/HitPointGauge.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/text/DigitLabel.h"
#include "number/TrillionNumber.h"

namespace quorravel {

void HitPointGauge::setup(const std::string& frame, const std::string& bar, const std::string& digits) {
    addAt<Sprite>(1, frame);
    bar_ = addAt<ProgressTimer>(2, bar);
    number_ = addAt<DigitLabel>(1, "", digits, BOARD_DIGIT_SIZE, '0');
    number_->placeAt(Anchor::BottomRight, {bar_->width() / 2, 0});
}

void HitPointGauge::setHitPoints(const TrillionNumber& left, const TrillionNumber& maximum) {
    bar_->setPercentage(left / maximum * 100);
    number_->setString(left.toString());
}

}  // namespace quorravel
