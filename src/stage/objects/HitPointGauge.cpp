#include "stage/objects/HitPointGauge.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/text/DigitLabel.h"
#include "number/TrillionNumber.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

/// How far the number may reach beyond the bar's left end.
constexpr float OVERHANG = 8;

}  // namespace

void HitPointGauge::setup(const std::string& frame, const std::string& bar, const std::string& digits) {
    addAt<Sprite>(1, frame);
    bar_ = addAt<ProgressTimer>(2, bar);
    number_ = addAt<DigitLabel>(1, "", digits, BOARD_DIGIT_SIZE, '0');
    number_->placeAt(Anchor::BottomRight, {bar_->width() / 2, 0});
}

void HitPointGauge::setHitPoints(const TrillionNumber& left, const TrillionNumber& maximum) {
    bar_->setPercentage(left / maximum * 100);
    number_->setString(left.toString());
    // Deep in endless mode the number would run on into its neighbour's.
    shrinkToWidth(number_, bar_->width() + OVERHANG);
}

}  // namespace quorravel
