#include "engine/widget/ScrollView.h"

#include <algorithm>

#include "engine/action/Actions.h"

namespace quorravel {

namespace {
constexpr std::string_view GLIDE_KEY = "ScrollView::glide";
/// A finger that has moved this far is dragging, not pressing.
constexpr float DRAG_THRESHOLD = 10;
/// The share of its speed that a gliding container keeps each frame, and the speed at which it stops.
constexpr float GLIDE_KEEPS = 0.94f;
constexpr float SLOWEST_GLIDE = 0.5f;
/// How far a notch of the mouse wheel scrolls: about a row of the game's lists.
constexpr float WHEEL_NOTCH = 120;
}  // namespace

ScrollView::ScrollView() : container_(create<Node>()) {
    container_->setCascadeOpacityEnabled(true);
    container_->setCascadeColorEnabled(true);
    Node::addChild(container_, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    setInnerContainerSize(getInnerContainerSize());
    container_->setPositionY(lowestY());
}

void ScrollView::setInnerContainerSize(Size size) {
    size = {std::max(size.width, width()), std::max(size.height, height())};
    if (size == getInnerContainerSize()) return;
    stopScrolling();
    container_->setContentSize(size);
    container_->setPositionY(lowestY());
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    stopScrolling();
    container_->setPositionX(position.x);
    scrollTo(position.y);
}

float ScrollView::yAtPercent(float percent) const {
    return lowestY() * (1 - std::clamp(percent, 0.0f, 100.0f) / 100);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool slowingDown) {
    stopScrolling();
    const Action scroll =
        tween(seconds, container_->getPositionY(), yAtPercent(percent), [this](float y) { scrollTo(y); });
    container_->runAction(sequence(eased(slowingDown ? Ease::QuintOut : Ease::Linear, scroll),
                                   call([this] { send(Event::ScrollingEnded); })));
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopScrolling();
    scrollTo(yAtPercent(percent));
}

void ScrollView::scrollTo(float y) {
    y = std::clamp(y, lowestY(), 0.0f);
    if (y == container_->getPositionY()) return;
    container_->setPositionY(y);
    send(Event::Scrolling);
    if (y == lowestY()) send(Event::ScrollToTop);
    if (y == 0) send(Event::ScrollToBottom);
}

void ScrollView::stopScrolling() {
    container_->stopAllActions();
    speed_ = draggedThisFrame_ = 0;
}

void ScrollView::onTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        stopScrolling();
        dragging_ = true;
        fingerY_ = convertToNodeSpace(touch.location).y;
        schedule(GLIDE_KEY, EVERY_FRAME, [this] { glide(); });
    } else if (phase == TouchPhase::Moved && dragging_) {
        // Not the touch's own delta: under a child that does not swallow, each move arrives twice.
        const float y = convertToNodeSpace(touch.location).y;
        const float moved = y - std::exchange(fingerY_, y);
        if (!std::isfinite(moved)) return;
        draggedThisFrame_ += moved;
        scrollTo(container_->getPositionY() + moved);
    } else {
        dragging_ = false;
    }
}

bool ScrollView::interceptTouch(TouchPhase phase, const Touch& touch) {
    if (!isTouchable()) {
        dragging_ = false;
        return false;
    }
    onTouch(phase, touch);
    return touch.location.distance(touch.startLocation) >= DRAG_THRESHOLD;
}

bool ScrollView::onWheel(float notches) {
    if (!isTouchable()) return false;
    stopScrolling();
    if (!dragging_) unschedule(GLIDE_KEY);
    // A turn away from the player shows what lies above, as a finger pulling the list down would.
    const float before = container_->getPositionY();
    scrollTo(before - notches * WHEEL_NOTCH);
    if (container_->getPositionY() != before) send(Event::ScrollingEnded);
    return true;
}

void ScrollView::glide() {
    if (dragging_) {
        speed_ = std::lerp(speed_, std::exchange(draggedThisFrame_, 0), 0.4f);
        return;
    }
    const float before = container_->getPositionY();
    scrollTo(before + (speed_ *= GLIDE_KEEPS));
    if (std::abs(container_->getPositionY() - before) >= SLOWEST_GLIDE) return;
    unschedule(GLIDE_KEY);
    send(Event::ScrollingEnded);
}

void ScrollView::send(Event event) {
    if (const auto callback = onEvent_) callback(event);
}

}  // namespace quorravel
