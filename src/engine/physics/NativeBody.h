#pragma once

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"

// The simulation's side of a body. Only the physics sources include this.

namespace quorravel {

inline cpVect toNative(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 fromNative(cpVect vector) {
    return {vector.x, vector.y};
}

/// The simulation must not be changed while it steps, so a body's setters only note what is wanted, and the world has
/// `synchronize` make it so between steps.
struct PhysicsBody::Native {
    Native(PhysicsBody& owner, PhysicsMaterial material, float area, float momentPerMass);
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native();

    static PhysicsBody& ownerOf(const cpBody* body) { return *static_cast<PhysicsBody*>(cpBodyGetUserData(body)); }

    void addShape(cpShape* shape);
    void synchronize(cpSpace* wantedSpace);
    void leaveSpace();

    static void updateVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat seconds);
    static void updatePosition(cpBody* body, cpFloat seconds);

    PhysicsBody& owner;
    PhysicsMaterial material;
    cpFloat mass;
    cpFloat moment;
    cpBody* body;
    std::vector<cpShape*> shapes;
    cpSpace* space = nullptr;
    /// The node's place and angle when it and the body last agreed. A difference means that the node was moved.
    Vec2 agreedPlace;
    float agreedRotation = 0;
    /// The bodies whose rebound from this one has been reported in the current step.
    std::vector<const PhysicsBody*> reportedRebounds;
    /// A flag or a mask changed: the body leaves the simulation and joins it afresh.
    bool stale = true;
};

}  // namespace quorravel
