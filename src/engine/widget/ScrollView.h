#pragma once

#include "engine/widget/Widget.h"

namespace quorravel {

/// A window, anchored at its corner, on a container that is dragged up and down and glides on when let go. Children
/// added to the view go into the container. It clips their drawing and their touches, and takes over a drag that began
/// on one of them. A notch of the mouse wheel scrolls it by a row or so. It has no scroll bar.
class ScrollView : public Layout {
public:
    enum class Event { Scrolling, ScrollToTop, ScrollToBottom, ScrollingEnded };

    ScrollView();

    using Node::addChild;
    void addChild(Node* child, Ordinal zOrder) override { container_->addChild(child, zOrder); }
    void removeChild(Node* child) override { container_->removeChild(child); }
    void removeAllChildren() override { container_->removeAllChildren(); }
    Node* getChildByTag(Ordinal tag) const override { return container_->getChildByTag(tag); }

    void setContentSize(Size size) override;
    Node* getInnerContainer() const { return container_; }
    /// The container is kept at least as large as the view. A new size shows its top.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return container_->getContentSize(); }
    /// Of the container's corner: y is 0 when its bottom shows, and negative above that.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return container_->getPosition(); }

    /// 0 percent shows the top and 100 the bottom.
    void scrollToPercentVertical(float percent, float seconds, bool slowingDown);
    void jumpToPercentVertical(float percent);
    void addEventListener(std::function<void(Event)> callback) { onEvent_ = std::move(callback); }

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;
    bool interceptTouch(TouchPhase phase, const Touch& touch) override;
    bool onWheel(float notches) override;

private:
    float lowestY() const { return height() - container_->height(); }
    float yAtPercent(float percent) const;
    void scrollTo(float y);
    void stopScrolling();
    void glide();
    void send(Event event);

    Ref<Node> container_;
    std::function<void(Event)> onEvent_;
    /// Points a frame, smoothed over the last few.
    float speed_ = 0;
    float draggedThisFrame_ = 0;
    float fingerY_ = 0;
    bool dragging_ = false;
};

}  // namespace quorravel
