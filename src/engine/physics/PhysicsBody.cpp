/*
 * Builds Chipmunk bodies and keeps each in step with its node. Setters of flags and masks only
 * mark the native side stale; between steps, synchronize() takes a stale body out of the space,
 * puts it back with the new values, and carries a node's move over to its body. During a step it
 * goes the other way: updatePosition() makes the node follow the body. The agreed place and
 * rotation, stored on both paths, are how a move made from outside is noticed.
 */
#include "engine/physics/PhysicsBody.h"

#include <numbers>

#include "engine/physics/NativeBody.h"

namespace quorravel {

namespace {

// Nodes turn clockwise in degrees and Chipmunk counter-clockwise in radians, so 90 becomes -π/2.
constexpr double RADIANS_PER_CLOCKWISE_DEGREE = -std::numbers::pi / 180;

std::vector<Vec2> cornersOf(Size size) {
    const Vec2 half = size.center();
    // In order around the outline, since createEdgeBox joins each corner to the next. A half of
    // (2, 1) gives (-2, -1), (2, -1), (2, 1), (-2, 1).
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

/// From a node's space to its scene's, which leaves out the scene's own shaking.
Transform toScene(const Node& node) {
    // A node without a parent counts as the scene and adds nothing; the recursion ends at the
    // scene's direct child.
    if (!node.getParent()) return {};
    const Transform own = node.getNodeToParentTransform();
    return node.getParent()->getParent() ? toScene(*node.getParent()) * own : own;
}

}  // namespace

// Without a positive mass the body gets 1, and without a positive moment an infinite one, which no
// collision can turn. Members are initialised in the order of their declaration, so mass and
// moment must stay declared ahead of body.
PhysicsBody::Native::Native(PhysicsBody& owner, PhysicsMaterial material, float area, float momentPerMass)
    : owner(owner),
      material(material),
      mass(material.density * area > 0 ? material.density * area : 1),
      moment(momentPerMass > 0 ? mass * momentPerMass : INFINITY),
      body(cpBodyNew(mass, moment)) {
    cpBodySetUserData(body, &owner);
    cpBodySetVelocityUpdateFunc(body, updateVelocity);
    cpBodySetPositionUpdateFunc(body, updatePosition);
}

PhysicsBody::Native::~Native() {
    for (cpShape* shape : shapes) cpShapeFree(shape);
    cpBodyFree(body);
}

void PhysicsBody::Native::addShape(cpShape* shape) {
    cpShapeSetElasticity(shape, material.restitution);
    cpShapeSetFriction(shape, material.friction);
    shapes.push_back(shape);
}

void PhysicsBody::Native::leaveSpace() {
    if (!space) return;
    for (cpShape* shape : shapes) cpSpaceRemoveShape(space, shape);
    cpSpaceRemoveBody(std::exchange(space, nullptr), body);
}

// A disabled body stays out of the space, and one already inside whose node has not moved needs
// nothing. The others are placed, and added if they are outside.
void PhysicsBody::Native::synchronize(cpSpace* wantedSpace) {
    reportedRebounds.clear();
    if (std::exchange(stale, false)) leaveSpace();
    if (!owner.enabled_) return;

    const Vec2 place = owner.placeOfNode();
    const float rotation = owner.node_->getRotation();
    // Exact comparison works because updatePosition() stores the place as read back from the node.
    if (space && place == agreedPlace && rotation == agreedRotation) return;
    // A step of no length drops the push that was to get the body out of an overlap at its old place.
    cpBodyUpdatePosition(body, 0);
    cpBodySetPosition(body, toNative(agreedPlace = place));
    cpBodySetAngle(body, (agreedRotation = rotation) * RADIANS_PER_CLOCKWISE_DEGREE);
    // The space's index holds the shapes at their old place until it is told to look again.
    if (space) return cpSpaceReindexShapesForBody(space, body);

    // Changing the type makes Chipmunk reset mass and moment, so both are set after it.
    cpBodySetType(body, owner.dynamic_ ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_STATIC);
    if (owner.dynamic_) {
        cpBodySetMass(body, mass);
        cpBodySetMoment(body, owner.rotates_ ? moment : INFINITY);
    }
    cpSpaceAddBody(space = wantedSpace, body);
    for (cpShape* shape : shapes) {
        // Chipmunk passes a pair only if each category meets the other's mask. Adding the contact
        // mask admits pairs that are to be reported but not to collide: 1 and 2 give 3.
        cpShapeSetFilter(shape, {CP_NO_GROUP, owner.category_, owner.collisionMask_ | owner.contactMask_});
        cpSpaceAddShape(space, shape);
    }
}

void PhysicsBody::Native::updateVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat seconds) {
    cpBodyUpdateVelocity(body, gravity, damping, seconds);
    const cpVect velocity = cpBodyGetVelocity(body);
    const cpFloat limit = ownerOf(body).velocityLimit_;
    // Comparing squares saves a root; the clamp shortens the velocity and keeps its direction.
    if (cpvlengthsq(velocity) > limit * limit) cpBodySetVelocity(body, cpvclamp(velocity, limit));
}

// The node follows at once, so that contact callbacks find it where the contact is.
void PhysicsBody::Native::updatePosition(cpBody* body, cpFloat seconds) {
    cpBodyUpdatePosition(body, seconds);
    PhysicsBody& owner = ownerOf(body);
    Native& native = *owner.native_;
    Node& node = *owner.node_;

    Vec2 moved = fromNative(cpBodyGetPosition(body)) - native.agreedPlace;
    if (node.getParent() && node.getParent()->getParent()) {
        const Transform toParent = toScene(*node.getParent()).inverse();
        // A displacement must not pick up the parent's translation, so the image of the origin is
        // subtracted. With a parent at x = 100 and scale 2, a move of 10 gives -45 - (-50) = 5.
        moved = toParent.apply(moved) - toParent.apply(Vec2{});
    }
    node.setPosition(node.getPosition() + moved);
    if (owner.rotates_) {
        node.setRotation(native.agreedRotation =
                             static_cast<float>(cpBodyGetAngle(body) / RADIANS_PER_CLOCKWISE_DEGREE));
    }
    // Read last, because turning the node may shift its centre. Otherwise synchronize() would take
    // the difference for a move from outside.
    native.agreedPlace = owner.placeOfNode();
}

PhysicsBody::PhysicsBody(PhysicsMaterial material, float area, float momentPerMass)
    : native_(std::make_unique<Native>(*this, material, area, momentPerMass)) {}

PhysicsBody::~PhysicsBody() = default;

Ref<PhysicsBody> PhysicsBody::createCircle(float radius, PhysicsMaterial material, Vec2 offset) {
    // A disc has the area πr² and, per unit of mass, the moment r²/2 about its own centre.
    Ref<PhysicsBody> body = new PhysicsBody(material, std::numbers::pi_v<float> * radius * radius, radius * radius / 2);
    body->native_->addShape(cpCircleShapeNew(body->native_->body, radius, toNative(offset)));
    return body;
}

Ref<PhysicsBody> PhysicsBody::createBox(Size size, PhysicsMaterial material, Vec2 offset) {
    return createPolygon(cornersOf(size), material, offset);
}

Ref<PhysicsBody> PhysicsBody::createPolygon(std::vector<Vec2> points, PhysicsMaterial material, Vec2 offset) {
    std::vector<cpVect> hull;
    hull.reserve(points.size() + 1);
    for (const Vec2 point : points) hull.push_back(toNative(point + offset));
    const int given = static_cast<int>(hull.size());
    // Chipmunk's hull reads the point after the last one when all the others lie on one side, though it does not use
    // it: that point must be there to be read.
    hull.push_back(cpvzero);
    // The hull replaces the outline in place, so dents are filled in and inner points dropped.
    const int count = given == 0 ? 0 : cpConvexHull(given, hull.data(), hull.data(), nullptr, 0);
    // An outline without an inside makes a body that touches nothing.
    if (count < 3) return new PhysicsBody(material, 0, 0);

    // A mass of 1 yields the moment per mass, which Native scales by the real mass. The offset is
    // already in the points.
    Ref<PhysicsBody> body = new PhysicsBody(material, static_cast<float>(cpAreaForPoly(count, hull.data(), 0)),
                                            static_cast<float>(cpMomentForPoly(1, count, hull.data(), cpvzero, 0)));
    body->native_->addShape(cpPolyShapeNewRaw(body->native_->body, count, hull.data(), 0));
    return body;
}

Ref<PhysicsBody> PhysicsBody::createEdgeBox(Size size, PhysicsMaterial material, float border, Vec2 offset) {
    Ref<PhysicsBody> body = new PhysicsBody(material, 0, 0);
    body->setDynamic(false);
    const std::vector<Vec2> corners = cornersOf(size);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder closes the outline by joining the last corner to the first. The border is
        // the segment's radius, so the wall reaches that far to both sides of the line.
        const Vec2 from = corners[i] + offset, to = corners[(i + 1) % corners.size()] + offset;
        body->native_->addShape(cpSegmentShapeNew(body->native_->body, toNative(from), toNative(to), border));
    }
    return body;
}

Vec2 PhysicsBody::placeOfNode() const {
    return toScene(*node_).apply(node_->getContentSize().center()) + offset_;
}

Vec2 PhysicsBody::getPosition() const {
    return node_ ? placeOfNode() : native_->agreedPlace;
}

template <class T>
void PhysicsBody::change(T& field, T value) {
    // Only a real change marks the body stale; setting the same value again does not make it leave
    // and rejoin the space.
    if (std::exchange(field, value) != value) native_->stale = true;
}

void PhysicsBody::setCategoryBitmask(std::uint32_t mask) {
    change(category_, mask);
}
void PhysicsBody::setCollisionBitmask(std::uint32_t mask) {
    change(collisionMask_, mask);
}
void PhysicsBody::setContactTestBitmask(std::uint32_t mask) {
    change(contactMask_, mask);
}
void PhysicsBody::setDynamic(bool dynamic) {
    change(dynamic_, dynamic);
}
void PhysicsBody::setRotationEnable(bool enabled) {
    change(rotates_, enabled);
}

void PhysicsBody::setEnabled(bool enabled) {
    change(enabled_, enabled);
    // A body outside the space is not stepped, so a force already applied would wait and act on
    // its return.
    if (!enabled) cpBodySetForce(native_->body, cpvzero);
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    if (dynamic_) cpBodySetVelocity(native_->body, toNative(velocity));
}

Vec2 PhysicsBody::getVelocity() const {
    return fromNative(cpBodyGetVelocity(native_->body));
}

void PhysicsBody::applyForce(Vec2 force) {
    // Forces add up until the next step, when Chipmunk's velocity update uses and clears them.
    if (dynamic_) cpBodySetForce(native_->body, cpvadd(cpBodyGetForce(native_->body), toNative(force)));
}

}  // namespace quorravel
