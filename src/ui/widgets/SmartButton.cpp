#include "ui/widgets/SmartButton.h"

namespace quorravel {
namespace {

constexpr const char* LONG_PRESS_KEY = "LONG_PRESS_KEY";
/// A finger that has moved this far was dragging, not tapping.
constexpr float DRAG_DISTANCE = 10;

/// Calls a copy, since a listener may replace itself.
void notify(std::function<void()> listener) {
    if (listener) listener();
}

}  // namespace

void SmartButton::setSmartScale(bool enabled) {
    smartScale_ = enabled;
    if (enabled) setPressedActionEnabled(false);
}

void SmartButton::setPressIgnoreTransparent(bool ignore) {
    if (ignore && !ignoresTransparent_) mask_ = TransparencyMask(getNormalFrame());
    ignoresTransparent_ = ignore;
}

void SmartButton::loadTextureNormal(SpriteFrame frame) {
    Button::loadTextureNormal(std::move(frame));
    // Reading pixels means decoding a whole sheet, so only a button that uses its mask keeps it up to date.
    if (ignoresTransparent_) mask_ = TransparencyMask(getNormalFrame());
}

bool SmartButton::hitTest(Vec2 point) const {
    return Button::hitTest(point) && !(ignoresTransparent_ && isTransparentAtPoint(convertToNodeSpace(point)));
}

void SmartButton::onPressStateChanged(PressState state) {
    Button::onPressStateChanged(state);
    if (scaleBeforePress_) setScale(*std::exchange(scaleBeforePress_, std::nullopt));
    unschedule(LONG_PRESS_KEY);
    if (state != PressState::Pressed) return;

    if (smartScale_) {
        scaleBeforePress_ = getScale();
        setScale(getScale() + getZoomScale());
    }
    longPressCountdown_ = longPressSeconds_;
    schedule(LONG_PRESS_KEY, EVERY_FRAME, [this](float seconds) { countDownToLongPress(seconds); });
}

void SmartButton::countDownToLongPress(float seconds) {
    if (longPressCountdown_ > 0) {
        longPressCountdown_ -= seconds;
        return;
    }
    // Scheduled before the listener runs, so that a listener that disables the button also ends the long press.
    schedule(LONG_PRESS_KEY, EVERY_FRAME, [this] { notify(onLongPress_); });
    notify(onLongPressOnce_);
}

void SmartButton::releaseUpEvent() {
    sendTouchEvent(TouchPhase::Ended);
    if (getTouchBeganPosition().distance(getTouchEndPosition()) < DRAG_DISTANCE) sendClick();
}

}  // namespace quorravel
