#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace quorravel {

class PhysicsWorld;

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

/// A rigid body for a node. It sits at the centre of the node's content box plus its offset, in the scene's space, and
/// the two move together: the body when the node is moved, the node when the body flies.
///
/// Everything here may be called from a contact callback.
class PhysicsBody : public Object {
public:
    /// `offset` shifts the shape within the body.
    static Ref<PhysicsBody> createCircle(float radius, PhysicsMaterial material = {}, Vec2 offset = {});
    static Ref<PhysicsBody> createBox(Size size, PhysicsMaterial material = {}, Vec2 offset = {});
    /// The convex hull of the points.
    static Ref<PhysicsBody> createPolygon(std::vector<Vec2> points, PhysicsMaterial material = {}, Vec2 offset = {});
    /// A hollow, static box; `border` is a radius round its four edges.
    static Ref<PhysicsBody> createEdgeBox(Size size, PhysicsMaterial material, float border, Vec2 offset = {});
    ~PhysicsBody() override;

    Node* getNode() const { return node_; }
    /// In the scene's space.
    Vec2 getPosition() const;
    void setPositionOffset(Vec2 offset) { offset_ = offset; }
    void setTag(Ordinal tag) { tag_ = tag.value; }
    int getTag() const { return tag_; }

    /// Two bodies collide when each one's category is in the other's collision mask, and are reported when each one's
    /// category is in the other's contact mask. At first a body collides with all and is reported with none.
    void setCategoryBitmask(std::uint32_t mask);
    void setCollisionBitmask(std::uint32_t mask);
    void setContactTestBitmask(std::uint32_t mask);
    std::uint32_t getCategoryBitmask() const { return category_; }

    /// A disabled body is not in the world: it touches nothing, stops no ray and does not move.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    void setRotationEnable(bool enabled);

    /// In points per second of physics time, which runs at the world's speed.
    void setVelocity(Vec2 velocity);
    Vec2 getVelocity() const;
    void setVelocityLimit(float limit) { velocityLimit_ = limit; }
    float getVelocityLimit() const { return velocityLimit_; }
    /// Pushes on the body's centre for one step. A body of density 0 has mass 1.
    void applyForce(Vec2 force);

private:
    friend class Node;
    friend class PhysicsWorld;
    struct Native;

    PhysicsBody(PhysicsMaterial material, float area, float momentPerMass);
    /// Where the body's node says that it should be.
    Vec2 placeOfNode() const;
    template <class T>
    void change(T& field, T value);

    std::unique_ptr<Native> native_;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    Vec2 offset_;
    int tag_ = 0;
    std::uint32_t category_ = ~0u;
    std::uint32_t collisionMask_ = ~0u;
    std::uint32_t contactMask_ = 0;
    float velocityLimit_ = std::numeric_limits<float>::infinity();
    bool enabled_ = true;
    bool dynamic_ = true;
    bool rotates_ = true;
};

}  // namespace quorravel
