#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace quorravel {

/// A node that can be pressed, anchored at its middle and cascading its opacity and colour.
///
/// It takes and swallows a touch inside its box when it and its ancestors are visible and it is enabled and touchable;
/// opacity plays no part. One that is disabled, made untouchable or removed while it is held lets go without a click.
/// A turn of the mouse wheel where it would take a touch goes to the nearest of it and its ancestors that uses it, and
/// stops at it if it swallows touches.
class Widget : public Node {
public:
    enum class PressState { Normal, Pressed, Disabled };
    using ClickCallback = std::function<void()>;
    using TouchEventCallback = std::function<void(TouchPhase)>;

    Widget();

    /// A disabled widget looks it, and takes no touch.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Switches touches without changing the look. A plain widget starts with them off.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isHighlighted() const { return pressState_ == PressState::Pressed; }
    /// Whether a touch inside the widget would be taken now.
    bool isTouchable() const;

    /// Each replaces the callback before it, which may be the one that is running.
    void addClickEventListener(ClickCallback callback) { onClick_ = std::move(callback); }
    void addTouchEventListener(TouchEventCallback callback) { onTouchEvent_ = std::move(callback); }

    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchEndPosition() const { return touchEnd_; }
    /// Whether a point of the screen lies on the widget.
    virtual bool hitTest(Vec2 point) const;

    void onExit() override;

protected:
    virtual void onPressStateChanged(PressState /*state*/) {}
    /// Every phase of a touch that the widget took, before the callbacks hear of it.
    virtual void onTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// The finger lifted inside the widget: reports `Ended`, then the click.
    virtual void releaseUpEvent();
    /// Sees the touches that widgets below this one took. Returning true takes the touch over: they let go.
    virtual bool interceptTouch(TouchPhase /*phase*/, const Touch& /*touch*/) { return false; }
    /// A turn of the mouse wheel over this widget or one inside it. Returning true uses it up.
    virtual bool onWheel(float /*notches*/) { return false; }

    /// Whether a point of the screen is cut off by an ancestor that clips.
    bool isClipped(Vec2 point) const;
    void sendTouchEvent(TouchPhase phase);
    void sendClick();

private:
    bool touchBegan(const Touch& touch);
    void touchWentOn(TouchPhase phase, const Touch& touch);
    bool offerToAncestors(TouchPhase phase, const Touch& touch);
    bool wheelTurned(Vec2 location, float notches);
    void listen();
    void letGo();
    void setPressState(PressState state);

    ClickCallback onClick_;
    TouchEventCallback onTouchEvent_;
    Vec2 touchBegan_;
    Vec2 touchEnd_;
    PressState pressState_ = PressState::Normal;
    /// The finger that is on the widget, and whether its lifting may still click.
    std::optional<int> finger_;
    bool held_ = false;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool swallows_ = true;
};

/// A panel of a given size, anchored at its corner, that can have a colour and clip its children.
class Layout : public Widget {
public:
    Layout() { setAnchorPoint(Anchor::BottomLeft); }

    void setClippingEnabled(bool enabled) { clips_ = enabled; }
    void setBackgroundColor(Color color) { background_ = color; }
    std::optional<Rect> getClipRect() const override;

protected:
    void draw(DrawList& list, const DrawContext& context) override;

private:
    std::optional<Color> background_;
    bool clips_ = false;
};

}  // namespace quorravel
