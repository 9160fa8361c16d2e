#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Touch.h"

namespace quorravel {

class DrawList;
class PhysicsBody;
class Scene;
struct RunningAction;

/// An integer, or an enumerator that stands for one: z orders and tags are given either way.
struct Ordinal {
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) constexpr Ordinal(T number)
        : value(static_cast<int>(number)) {}
    int value;
};

/// What a node inherits from those above it when it is drawn.
struct DrawContext {
    Transform transform;
    Color tint;
};

/// An element of the scene graph. A position places the node's anchor, and children are placed from the bottom-left
/// corner of its content box. A plain node has size 0 and anchor (0, 0).
///
/// Its actions and timers wait until it is in the running scene, pause while that scene is covered, and end when it is
/// removed.
class Node : public Object, public TimerTarget {
public:
    static constexpr int NO_TAG = -1;

    Node();
    ~Node() override;

    // The tree. Drawing order: children of negative z, the node, the other children; equal z in the order added.

    /// Adds a child at the z order it already has (0 at first), taking it from any other parent.
    void addChild(Node* child);
    virtual void addChild(Node* child, Ordinal zOrder);
    /// Makes a node with `create<T>(args...)` and adds it at z 0, or at `zOrder`.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addAt<T>(0, std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    T* addAt(Ordinal zOrder, Args&&... args) {
        const Ref<T> child = create<T>(std::forward<Args>(args)...);
        addChild(child, zOrder);
        return child;
    }
    virtual void removeChild(Node* child);
    virtual void removeAllChildren();
    void removeFromParent();

    Node* getParent() const { return parent_; }
    /// In drawing order. Copy the list before a loop that adds or removes children.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    virtual Node* getChildByTag(Ordinal tag) const;
    Scene* getScene();
    /// Whether the node is in a scene that is on screen.
    bool isRunning() const { return running_; }

    void setLocalZOrder(Ordinal zOrder);
    int getLocalZOrder() const { return localZ_; }
    /// Above 0, the node and all below it are drawn after the rest of the scene, lowest global z first.
    void setGlobalZOrder(float zOrder) { globalZ_ = zOrder; }
    float getGlobalZOrder() const { return globalZ_; }
    void setTag(Ordinal tag) { tag_ = tag.value; }
    int getTag() const { return tag_; }

    // Place and shape.

    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    /// Sets the anchor and the position: `label->placeAt(Anchor::Right, {width - 10, 20})`.
    void placeAt(Vec2 anchor, Vec2 position);
    /// Makes the position place the bottom-left corner, while scale and rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { placedByCorner_ = ignore; }

    virtual void setContentSize(Size size) { size_ = size; }
    virtual Size getContentSize() const { return size_; }
    /// Of the content box, before any scale.
    float width() const { return getContentSize().width; }
    float height() const { return getContentSize().height; }

    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    /// Clockwise, in degrees.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 point) const { return getNodeToWorldTransform().inverse().apply(point); }
    /// The content box in the parent's space, and on the screen.
    Rect getBoundingBox() const { return getNodeToParentTransform().apply(Rect{{}, size_}); }
    Rect getWorldBox() const { return getNodeToWorldTransform().apply(Rect{{}, size_}); }

    // Look. Opacity and colour reach the children only where cascading is on.

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;
    void setOpacity(int opacity);
    int getOpacity() const { return color_.a; }
    /// The opacity after what cascades from above.
    int getDisplayedOpacity() const;
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    Color getColor() const { return {color_.r, color_.g, color_.b}; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }

    // Actions and frames.

    /// The action takes its first step in the next pass over the actions.
    void runAction(Action action, Ordinal tag = NO_TAG);
    void stopAllActions();
    void stopActionByTag(Ordinal tag);
    bool hasActionWithTag(Ordinal tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(actions_.size()); }

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// The node comes on screen, or leaves it; also when its scene is uncovered or covered. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();

    // Touches and physics.

    /// The listener hears touches while the node is running and visible. One without `began` switches touches off.
    void setTouchListener(TouchListener listener);
    const std::shared_ptr<const TouchListener>& getTouchListener() const { return touchListener_; }

    /// The body is in the scene's physics world for as long as the node is in the scene. Null takes it away.
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return body_; }

    // Drawing.

    /// Draws the node and everything below it, as the root of a picture.
    void visit(DrawList& list);
    /// The rectangle, in the node's space, outside which its children are neither drawn nor touched.
    virtual std::optional<Rect> getClipRect() const { return std::nullopt; }
    /// What the node shows, for tools and tests: the name of its picture, and its text.
    virtual std::string getImageName() const { return {}; }
    virtual std::string getShownText() const { return {}; }

    /// How many nodes exist in the process.
    static int liveCount();

protected:
    /// Draws the node itself. The context already holds its own transform and tint.
    virtual void draw(DrawList& /*list*/, const DrawContext& /*context*/) {}
    bool timersRun() const override { return running_; }

private:
    friend class ActionRunner;
    friend class Director;
    struct Raised;

    void insertChild(Ref<Node> child);
    void detach(Node& child);
    /// Ends the actions and timers of the node and all below it, and takes their bodies out of the world.
    void cleanup();
    /// Nodes of a global z above `globalZ` are not drawn but added to `raised`.
    void drawTree(DrawList& list, const DrawContext& parent, float globalZ, std::vector<Raised>& raised);
    void joinPhysicsWorld();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int localZ_ = 0;
    float globalZ_ = 0;
    int tag_ = NO_TAG;
    Color color_;
    bool visible_ = true;
    bool running_ = false;
    bool placedByCorner_ = false;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::shared_ptr<const TouchListener> touchListener_;
    Ref<PhysicsBody> body_;
};

/// A node as large as the screen that is placed by its corner, and scales about its middle.
class Layer : public Node {
public:
    Layer();
};

}  // namespace quorravel
