#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsBody.h"

struct cpSpace;

namespace quorravel {

/// Two bodies that touch. Points are in the scene's space.
struct PhysicsContact {
    PhysicsBody& a;
    PhysicsBody& b;
    Vec2 point;
};

/// How a contact is about to be resolved; a pre-solve callback may change it.
struct ContactResponse {
    float restitution = 0;
    float friction = 0;
};

/// The callbacks may create, disable and delete bodies and nodes. A body that one of them disables or removes takes
/// part in no further report.
struct ContactListener {
    /// False lets the pair pass through one another until they separate.
    std::function<bool(const PhysicsContact&)> begin;
    /// False lets the pair pass for this step.
    std::function<bool(const PhysicsContact&, ContactResponse&)> preSolve;
    /// Once for each rebound.
    std::function<void(const PhysicsContact&)> postSolve;
};

struct RayHit {
    PhysicsBody& body;
    Vec2 point;
    Vec2 normal;
    /// Where the centre of a thick ray is when it touches; the same as `point` for a thin one.
    Vec2 center;
};

/// The bodies of one scene and the rules that move them.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void setGravity(Vec2 gravity);
    /// A step is `speed` / `rate` seconds of physics time.
    void setSpeed(float speed) { speed_ = speed; }
    void setFixedUpdateRate(int stepsPerSecond) { rate_ = stepsPerSecond; }
    void setContactListener(ContactListener listener) { listener_ = std::move(listener); }

    /// Reports the enabled bodies on the way from one point to another, nearest first, until the callback returns
    /// false. With a radius, the ray is a circle of that size swept along the way.
    void rayCast(Vec2 from, Vec2 to, const std::function<bool(const RayHit&)>& callback, float radius = 0);

    /// Advances by one frame of the game.
    void update();
    const std::vector<Ref<PhysicsBody>>& getAllBodies() const { return bodies_; }

private:
    friend class Node;
    struct Callbacks;

    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    /// Brings the simulation in line with the bodies' flags and their nodes' places.
    void synchronize();
    void step();

    cpSpace* space_;
    std::vector<Ref<PhysicsBody>> bodies_;
    std::vector<Ref<PhysicsBody>> leaving_;
    ContactListener listener_;
    float speed_ = 1;
    int rate_ = 60;
    /// Steps owed, in sixtieths.
    int owed_ = 0;
    bool stepping_ = false;
};

}  // namespace quorravel
