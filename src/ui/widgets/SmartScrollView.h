#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace quorravel {

/// A clipping window, placed by its corner, on a container that one finger pans and two fingers zoom. The edges are
/// elastic, and the container glides on when it is let go. Children added to the view go into the container, and the
/// view's content size is the container's.
class SmartScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };
    struct Delegate {
        std::function<void()> didScroll;
        std::function<void()> didZoom;
    };
    static constexpr float MIN_SCALE = 0.5f;
    static constexpr float MAX_SCALE = 1.5f;

    /// Without a container, a layer is made.
    explicit SmartScrollView(Size viewSize = {200, 200}, Node* container = nullptr) {
        initWithViewSize(viewSize, container);
    }
    void initWithViewSize(Size viewSize, Node* container);

    void setViewSize(Size size) { Node::setContentSize(size); }
    Size getViewSize() const { return Node::getContentSize(); }
    void setContentSize(Size size) override { container_->setContentSize(size); }
    Size getContentSize() const override { return container_->getContentSize(); }
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }

    using Node::addChild;
    void addChild(Node* child, Ordinal zOrder) override { container_->addChild(child, zOrder); }
    void removeChild(Node* child) override { container_->removeChild(child); }
    void removeAllChildren() override { container_->removeAllChildren(); }
    Node* getChildByTag(Ordinal tag) const override { return container_->getChildByTag(tag); }

    void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }
    void setDirection(Direction direction) { direction_ = direction; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    void setClippingToBounds(bool clips) { clips_ = clips; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return getTouchListener() != nullptr; }
    void setSwallowTouches(bool swallow);
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }

    /// The offset is the position of the container's corner.
    Vec2 getContentOffset() const { return container_->getPosition(); }
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {}; }
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    void stopAnimatedContentOffset();

    /// Keeps the point between the fingers, or else the middle of the view, where it is.
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds);
    float getZoomScale() const { return container_->getScale(); }

    /// Whether any of the box of a child of the container is in the view.
    bool isNodeVisible(const Node* node) const;
    /// The container and its children stand still, as under a covering scene, until they are resumed.
    void pause();
    void resume();

    std::optional<Rect> getClipRect() const override;

private:
    Rect viewRect() const { return {{}, getViewSize()}; }
    Vec2 clampedOffset(Vec2 offset) const;
    /// The part of a movement that lies along the direction.
    Vec2 alongDirection(Vec2 movement) const;
    void zoomTo(float scale, float largest);
    void performedAnimatedScroll();
    void stoppedAnimatedScroll();
    void deaccelerateScrolling();
    void relocateContainer(bool animated);

    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch, bool glides);
    void pan(Vec2 point);
    void pinch();
    /// In the view's space.
    Vec2 fingerPoint(std::size_t finger) const { return convertToNodeSpace(touches_[finger].location); }

    Delegate delegate_;
    Direction direction_ = Direction::Both;
    Ref<Node> container_;
    std::vector<Touch> touches_;
    /// The last move, in points a frame.
    Vec2 speed_;
    /// Of the one finger, or between the two.
    Vec2 touchPoint_;
    /// Between two fingers, in the container's space; 0 when there are not two.
    float touchLength_ = 0;
    bool dragging_ = false;
    bool touchMoved_ = false;
    bool bounceable_ = true;
    bool clips_ = true;
    bool swallows_ = true;
};

}  // namespace quorravel
