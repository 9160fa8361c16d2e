/*
 * Keeps a tree in which parents own their children through Ref and children point back with a
 * plain pointer, and turns that tree into draw calls. Adding a child sorts it in by local z and
 * enters it if the parent is running; removing it ends in detach, which exits it and then cleans
 * up the whole branch. Drawing starts at visit, which walks the tree through drawTree and then
 * works off the branches set aside for a higher global z.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/action/ActionRunner.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace quorravel {

namespace {
constexpr std::string_view UPDATE_KEY = "Node::update";
int nodesAlive = 0;
}  // namespace

struct Node::Raised {
    Node* node;
    DrawContext parent;
};

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    --nodesAlive;
    stopAllActions();
    setPhysicsBody(nullptr);
    // A child may outlive this node through another Ref, so its plain back pointer must not be
    // left dangling.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

int Node::liveCount() {
    return nodesAlive;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZ_);
}

void Node::addChild(Node* child, Ordinal zOrder) {
    if (!child) return;
    // The old parent may hold the last reference, so this one keeps the child alive between the
    // two parents.
    const Ref<Node> kept = child;
    child->removeFromParent();
    child->parent_ = this;
    child->localZ_ = zOrder.value;
    insertChild(kept);
    if (running_) child->onEnter();
}

void Node::insertChild(Ref<Node> child) {
    // The first child with a greater z marks the place: a new 0 among -1, 0, 0, 2 goes in before
    // the 2, after its equals.
    const auto place =
        std::ranges::upper_bound(children_, child->localZ_, {}, [](const auto& n) { return n->localZ_; });
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    const Ref<Node> kept = child;
    children_.erase(std::ranges::find(children_, child, &Ref<Node>::get));
    detach(*child);
}

void Node::removeAllChildren() {
    // One by one, since a child that leaves may take a sibling with it.
    for (const Ref<Node>& child : std::vector(children_)) Node::removeChild(child);
}

void Node::detach(Node& child) {
    // The parent pointer is cleared first, so onExit already runs without a parent.
    child.parent_ = nullptr;
    if (child.running_) child.onExit();
    child.cleanup();
}

void Node::removeFromParent() {
    // The qualified call goes past a parent's override of removeChild.
    if (parent_) parent_->Node::removeChild(this);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    // The body leaves the world but stays in body_, so a node added again brings it back through
    // onEnter.
    if (body_ && body_->world_) body_->world_->remove(*body_);
    for (const Ref<Node>& child : children_) child->cleanup();
}

Node* Node::getChildByTag(Ordinal tag) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->tag_ == tag.value; });
    return found == children_.end() ? nullptr : found->get();
}

Scene* Node::getScene() {
    return parent_ ? parent_->getScene() : dynamic_cast<Scene*>(this);
}

void Node::setLocalZOrder(Ordinal zOrder) {
    // The new z is stored even when there is no parent yet; addChild without a z order picks it up
    // later.
    if (std::exchange(localZ_, zOrder.value) == zOrder.value || !parent_) return;
    const Ref<Node> kept = this;
    // The node changes place without detach, so it does not exit and its actions and timers go on.
    std::erase_if(parent_->children_, [this](const auto& sibling) { return sibling.get() == this; });
    parent_->insertChild(kept);
}

void Node::onEnter() {
    running_ = true;
    joinPhysicsWorld();
    // An onEnter override may change the tree, hence the copy. The checks skip a child that has
    // left meanwhile or that addChild has already entered.
    for (const Ref<Node>& child : std::vector(children_)) {
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->running_) child->onExit();
    }
}

void Node::placeAt(Vec2 anchor, Vec2 position) {
    setAnchorPoint(anchor);
    setPosition(position);
}

Transform Node::getNodeToParentTransform() const {
    Transform result{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians), sin = std::sin(radians);
        result = {cos * scale_.x, -sin * scale_.x, sin * scale_.y, cos * scale_.y};
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // The shift puts the anchor on the position. With size 100 by 50, anchor (0.5, 0.5), scale 2
    // and position (200, 100), the pivot (50, 25) scales to (100, 50), so the corner is (100, 50);
    // placed by corner it is (150, 75).
    const Vec2 corner = position_ + ((placedByCorner_ ? pivot : Vec2{}) - result.apply(pivot));
    result.tx = corner.x;
    result.ty = corner.y;
    return result;
}

Transform Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

int Node::getDisplayedOpacity() const {
    // Integer division rounds down: 128 under a cascading parent shown at 128 gives 64.
    return parent_ && parent_->cascadesOpacity_ ? color_.a * parent_->getDisplayedOpacity() / 255 : color_.a;
}

void Node::runAction(Action action, Ordinal tag) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{this, std::move(action), tag.value}));
    actionRunner().add(actions_.back());
}

void Node::stopAllActions() {
    // The runner was handed the same shared objects, so the null node marks them as ended beyond
    // this list.
    for (const auto& running : actions_) running->node = nullptr;
    actions_.clear();
}

void Node::stopActionByTag(Ordinal tag) {
    for (const auto& running : actions_) {
        if (running->tag == tag.value) running->node = nullptr;
    }
    std::erase_if(actions_, [](const auto& running) { return !running->node; });
}

bool Node::hasActionWithTag(Ordinal tag) const {
    return std::ranges::any_of(actions_, [&](const auto& running) { return running->tag == tag.value; });
}

void Node::scheduleUpdate() {
    schedule(UPDATE_KEY, EVERY_FRAME, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(UPDATE_KEY);
}

void Node::setTouchListener(TouchListener listener) {
    // A listener without began is stored as null, which lets the dispatcher call began unchecked.
    touchListener_ = listener.began ? std::make_shared<const TouchListener>(std::move(listener)) : nullptr;
}

void Node::setPhysicsBody(PhysicsBody* body) {
    // Guards the body while it is let go below, which also happens when it is the one already set.
    const Ref<PhysicsBody> kept = body;
    if (body_) {
        if (body_->world_) body_->world_->remove(*body_);
        body_->node_ = nullptr;
        body_ = nullptr;
    }
    if (!body) return;
    if (body->node_) body->node_->setPhysicsBody(nullptr);
    body_ = kept;
    body->node_ = this;
    if (running_) joinPhysicsWorld();
}

void Node::joinPhysicsWorld() {
    if (!body_ || body_->world_) return;
    if (Scene* scene = getScene(); scene && scene->getPhysicsWorld()) scene->getPhysicsWorld()->add(*body_);
}

void Node::visit(DrawList& list) {
    std::vector<Raised> raised;
    drawTree(list, {}, globalZ_, raised);
    // Each pass draws the lowest branch with its own z as the new threshold, and may raise further
    // branches from inside it. Of equal ones, the first raised goes first.
    while (!raised.empty()) {
        const auto lowest = std::ranges::min_element(raised, {}, [](const Raised& r) { return r.node->globalZ_; });
        const Raised next = *lowest;
        raised.erase(lowest);
        next.node->drawTree(list, next.parent, next.node->globalZ_, raised);
    }
}

void Node::drawTree(DrawList& list, const DrawContext& parent, float globalZ, std::vector<Raised>& raised) {
    if (!visible_) return;
    // The parent's context is stored along, so the branch keeps its place and tint when drawn
    // later.
    if (globalZ_ > globalZ) return raised.push_back({this, parent});

    const DrawContext own{parent.transform * getNodeToParentTransform(), parent.tint * color_};
    if (children_.empty()) return draw(list, own);

    // Colour and opacity cascade separately: white and 255 leave the children's own values as they
    // are.
    DrawContext inherited{own.transform, cascadesColor_ ? own.tint : Color::WHITE};
    inherited.tint.a = cascadesOpacity_ ? own.tint.a : 255;

    const std::optional<Rect> clip = getClipRect();
    if (clip) list.pushClip(own.transform.apply(*clip));
    // Children are sorted by z, so the first loop stops where the node itself belongs. The
    // iterator lives across draw, which therefore must not add or remove children.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child)
        (*child)->drawTree(list, inherited, globalZ, raised);
    draw(list, own);
    for (; child != children_.end(); ++child) (*child)->drawTree(list, inherited, globalZ, raised);
    if (clip) list.popClip();
}

Layer::Layer() {
    // The size is read once, so a later change of the design size does not reach this layer.
    Node::setContentSize(director().getView().getVisibleSize());
    Node::setAnchorPoint(Anchor::Center);
    setIgnoreAnchorPointForPosition(true);
}

}  // namespace quorravel
