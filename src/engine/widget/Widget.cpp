/*
 * Turns raw touches and wheel turns into press states, touch events and clicks. A touch passes
 * from touchBegan to touchWentOn, and ancestors are offered it first, so that a scrolling parent
 * can take a drag over. Two fields track it: finger_ is the finger being followed, and held_ tells
 * whether the press still belongs to this widget. Losing the press early goes through letGo, which
 * cancels it once.
 */
#include "engine/widget/Widget.h"

#include "engine/render/DrawList.h"

namespace quorravel {

Widget::Widget() {
    Node::setAnchorPoint(Anchor::Center);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void Widget::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    // Runs after enabled_ has changed, since letGo chooses between Normal and Disabled by it.
    letGo();
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) letGo();
    if (enabled && !getTouchListener()) listen();
}

void Widget::setSwallowTouches(bool swallow) {
    swallows_ = swallow;
    // Sets the listener anew, because the swallow flag is handed over when it is made.
    listen();
}

bool Widget::isTouchable() const {
    return enabled_ && touchEnabled_ && isVisibleInTree();
}

bool Widget::hitTest(Vec2 point) const {
    return width() > 0 && height() > 0 && Rect{{}, getContentSize()}.contains(convertToNodeSpace(point)) &&
           !isClipped(point);
}

bool Widget::isClipped(Vec2 point) const {
    // The point must lie inside the clip of each ancestor that has one.
    for (const Node* above = getParent(); above; above = above->getParent()) {
        const std::optional<Rect> clip = above->getClipRect();
        if (clip && !clip->contains(above->convertToNodeSpace(point))) return true;
    }
    return false;
}

// Outside the running scene it would never hear of its finger lifting.
void Widget::onExit() {
    Node::onExit();
    finger_.reset();
    letGo();
}

void Widget::listen() {
    const auto following = [this](TouchPhase phase) {
        return [this, phase](const Touch& touch) { touchWentOn(phase, touch); };
    };
    setTouchListener({[this](const Touch& touch) { return touchBegan(touch); }, following(TouchPhase::Moved),
                      following(TouchPhase::Ended), following(TouchPhase::Cancelled), swallows_,
                      [this](Vec2 location, float notches) { return wheelTurned(location, notches); }});
}

bool Widget::touchBegan(const Touch& touch) {
    if (!isTouchable() || !hitTest(touch.location)) return false;
    // A second finger is swallowed, but presses nothing.
    if (finger_ && *finger_ != touch.id) return true;

    finger_ = touch.id;
    held_ = true;
    touchBegan_ = touch.location;
    // The answer is ignored: an ancestor learns here where the finger started, but can take over
    // from the next phase on.
    offerToAncestors(TouchPhase::Began, touch);
    setPressState(PressState::Pressed);
    onTouch(TouchPhase::Began, touch);
    sendTouchEvent(TouchPhase::Began);
    return true;
}

void Widget::touchWentOn(TouchPhase phase, const Touch& touch) {
    if (finger_ != touch.id) return;
    // The finger is forgotten before any callback runs, so a new touch can be accepted from then
    // on.
    if (phase != TouchPhase::Moved) finger_.reset();
    // After a takeover finger_ stays set while the finger is down, so later moves still reach the
    // ancestors although held_ is false.
    if (offerToAncestors(phase, touch) || !isVisibleInTree()) letGo();
    if (!held_) return;

    const bool inside = hitTest(touch.location);
    if (phase == TouchPhase::Moved) {
        setPressState(inside ? PressState::Pressed : PressState::Normal);
        onTouch(phase, touch);
        return sendTouchEvent(phase);
    }
    // Cleared before the callbacks, so a handler that disables or removes the widget does not
    // cause a second cancel.
    held_ = false;
    touchEnd_ = touch.location;
    setPressState(PressState::Normal);
    onTouch(phase, touch);
    // Lifting outside the widget gives onTouch the Ended phase, but the listener gets Cancelled
    // and there is no click.
    if (phase == TouchPhase::Ended && inside) {
        releaseUpEvent();
    } else {
        sendTouchEvent(TouchPhase::Cancelled);
    }
}

bool Widget::offerToAncestors(TouchPhase phase, const Touch& touch) {
    for (Node* above = getParent(); above; above = above->getParent()) {
        auto* widget = dynamic_cast<Widget*>(above);
        if (widget && widget->interceptTouch(phase, touch)) return true;
    }
    return false;
}

bool Widget::wheelTurned(Vec2 location, float notches) {
    if (!isTouchable() || !hitTest(location)) return false;
    // Like a drag that begins on a row, a turn over a row scrolls its list.
    for (Node* node = this; node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->onWheel(notches)) return true;
    }
    // When nobody scrolls, the turn is used up just as a touch would be.
    return swallows_;
}

void Widget::letGo() {
    setPressState(enabled_ ? PressState::Normal : PressState::Disabled);
    // Clearing held_ as it is read keeps a nested call from cancelling twice.
    if (!std::exchange(held_, false)) return;
    onTouch(TouchPhase::Cancelled, {});
    sendTouchEvent(TouchPhase::Cancelled);
}

void Widget::setPressState(PressState state) {
    if (std::exchange(pressState_, state) != state) onPressStateChanged(state);
}

void Widget::releaseUpEvent() {
    sendTouchEvent(TouchPhase::Ended);
    sendClick();
}

void Widget::sendTouchEvent(TouchPhase phase) {
    // Calls a copy, so the listener may replace itself while it runs.
    if (const TouchEventCallback callback = onTouchEvent_) callback(phase);
}

void Widget::sendClick() {
    if (const ClickCallback callback = onClick_) callback();
}

std::optional<Rect> Layout::getClipRect() const {
    return clips_ ? std::optional(Rect{{}, getContentSize()}) : std::nullopt;
}

void Layout::draw(DrawList& list, const DrawContext& context) {
    if (background_) list.addRect(context.transform, {{}, getContentSize()}, *background_ * context.tint);
}

}  // namespace quorravel
