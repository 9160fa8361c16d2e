/*
 * Runs a Chipmunk space in fixed steps and passes its collisions on to one listener. Bodies that
 * are added or removed only change lists and flags; synchronize carries that over to the space
 * before each step and each ray cast. During a step it does nothing, so the contact callbacks,
 * which Chipmunk calls from within the step, may add and remove bodies, and the space follows at
 * the next step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/physics/NativeBody.h"

namespace quorravel {

namespace {

constexpr int FRAMES_PER_SECOND = 60;
/// Below this speed along their normal, two bodies are resting on one another.
constexpr cpFloat RESTING_SPEED = 1e-3;

/// Debian's build of the library greets on standard output when it makes its first space.
cpSpace* newSpaceQuietly() {
    static bool greeted = false;
    if (std::exchange(greeted, true)) return cpSpaceNew();
    // Text that is already buffered must go out before the descriptor is switched, or it would be
    // lost with the greeting. The second flush pushes the greeting into /dev/null before the real
    // output is restored.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    std::fflush(stdout);
    dup2(output, STDOUT_FILENO);
    close(output);
    close(nowhere);
    return space;
}

}  // namespace

struct PhysicsWorld::Callbacks {
    static PhysicsContact contactOf(cpArbiter* arbiter) {
        CP_ARBITER_GET_BODIES(arbiter, a, b);
        const cpVect point = cpArbiterGetCount(arbiter) > 0 ? cpArbiterGetPointA(arbiter, 0) : cpBodyGetPosition(a);
        return {PhysicsBody::Native::ownerOf(a), PhysicsBody::Native::ownerOf(b), fromNative(point)};
    }

    /// False once a callback of this step has disabled or removed either body.
    static bool stillThere(const PhysicsContact& c) { return c.a.enabled_ && c.a.world_ && c.b.enabled_ && c.b.world_; }
    // Both directions must match. With category 1 and contact mask 2 on one side, category 2 and
    // contact mask 0 on the other, 2 & 2 passes but 1 & 0 fails, so the pair is not reported.
    static bool reported(const PhysicsContact& c) {
        return c.a.category_ & c.b.contactMask_ && c.b.category_ & c.a.contactMask_;
    }
    static bool collides(const PhysicsContact& c) {
        return c.a.category_ & c.b.collisionMask_ && c.b.category_ & c.a.collisionMask_;
    }

    static cpBool begin(cpArbiter* arbiter, cpSpace*, void* world) {
        const PhysicsContact contact = contactOf(arbiter);
        const auto& listener = static_cast<PhysicsWorld*>(world)->listener_.begin;
        if (!stillThere(contact)) return false;
        // The listener is asked before the collision masks, so a pair that passes through one
        // another can still be reported. If the listener disables a body here, preSolve notices
        // it.
        return (!listener || !reported(contact) || listener(contact)) && collides(contact);
    }

    static cpBool preSolve(cpArbiter* arbiter, cpSpace*, void* world) {
        const PhysicsContact contact = contactOf(arbiter);
        if (!stillThere(contact)) return false;

        // Bodies often still overlap in the step after a rebound. Solving that again would count the rebound twice.
        CP_ARBITER_GET_BODIES(arbiter, a, b);
        // The normal points from a to b, so a positive value means that they move apart. With a at
        // rest, a normal of (0, 1) and b moving at (0, -5), parting is -5 and the contact is
        // solved; at (0, 5) it is skipped.
        const cpFloat parting = cpvdot(cpvsub(cpBodyGetVelocity(b), cpBodyGetVelocity(a)), cpArbiterGetNormal(arbiter));
        if (parting > RESTING_SPEED) return false;
        // Tells postSolve whether this step began with an approach. Only null or not null counts;
        // resting pairs get null, so they do not report a rebound at every step.
        cpArbiterSetUserData(arbiter, parting < -RESTING_SPEED ? world : nullptr);

        const auto& listener = static_cast<PhysicsWorld*>(world)->listener_.preSolve;
        if (!listener || !reported(contact)) return true;
        // Starts from the arbiter's own values, so a listener that leaves the response alone
        // changes nothing.
        ContactResponse response{static_cast<float>(cpArbiterGetRestitution(arbiter)),
                                 static_cast<float>(cpArbiterGetFriction(arbiter))};
        const bool accepted = listener(contact, response);
        cpArbiterSetRestitution(arbiter, response.restitution);
        cpArbiterSetFriction(arbiter, response.friction);
        return accepted;
    }

    static void postSolve(cpArbiter* arbiter, cpSpace*, void* world) {
        const PhysicsContact contact = contactOf(arbiter);
        const auto& listener = static_cast<PhysicsWorld*>(world)->listener_.postSolve;
        const bool rebounded = cpArbiterGetUserData(arbiter) != nullptr;
        if (!listener || !rebounded || !stillThere(contact) || !reported(contact)) return;

        // Where two edges of a box meet, both take part in the one rebound.
        const auto [first, second] = std::minmax({&contact.a, &contact.b}, std::less{});
        // Ordering the two by address puts a pair in the same body's list whichever of them the
        // arbiter names first.
        std::vector<const PhysicsBody*>& known = first->native_->reportedRebounds;
        if (std::ranges::find(known, second) != known.end()) return;
        known.push_back(second);
        listener(contact);
    }
};

PhysicsWorld::PhysicsWorld() : space_(newSpaceQuietly()) {
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space_);
    // Chipmunk hands this pointer back as `world`, so the object must stay at its address as long
    // as the space lives.
    handler->userData = this;
    handler->beginFunc = Callbacks::begin;
    handler->preSolveFunc = Callbacks::preSolve;
    handler->postSolveFunc = Callbacks::postSolve;
}

PhysicsWorld::~PhysicsWorld() {
    while (!bodies_.empty()) remove(*bodies_.back());
    // Others may still hold references to the bodies, so their native parts have to leave the
    // space before it is freed.
    synchronize();
    cpSpaceFree(space_);
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    cpSpaceSetGravity(space_, toNative(gravity));
}

void PhysicsWorld::add(PhysicsBody& body) {
    body.world_ = this;
    body.native_->stale = true;
    bodies_.emplace_back(&body);
}

void PhysicsWorld::remove(PhysicsBody& body) {
    body.world_ = nullptr;
    // This reference is taken before the one in bodies_ goes, so the body lives on until
    // synchronize has dealt with it. The body must be in bodies_, since the result of the search
    // is erased unchecked.
    leaving_.emplace_back(&body);
    bodies_.erase(std::ranges::find(bodies_, &body, &Ref<PhysicsBody>::get));
}

void PhysicsWorld::synchronize() {
    if (stepping_) return;
    for (const Ref<PhysicsBody>& body : leaving_) {
        // A body removed before it ever entered this space, or that is in another one by now, is
        // not taken out.
        if (body->native_->space == space_) body->native_->leaveSpace();
    }
    leaving_.clear();
    for (const Ref<PhysicsBody>& body : bodies_) body->native_->synchronize(space_);
}

void PhysicsWorld::update() {
    // At a rate of 90, the first frame owes 90, takes one step and keeps 30; the next owes 120 and
    // takes two. Whole numbers keep the count from drifting.
    for (owed_ += rate_; owed_ >= FRAMES_PER_SECOND; owed_ -= FRAMES_PER_SECOND) step();
}

void PhysicsWorld::step() {
    synchronize();
    stepping_ = true;
    cpSpaceStep(space_, static_cast<cpFloat>(speed_) / rate_);
    stepping_ = false;
}

void PhysicsWorld::rayCast(Vec2 from, Vec2 to, const std::function<bool(const RayHit&)>& callback, float radius) {
    synchronize();
    const cpVect start = toNative(from), end = toNative(to);

    // Shape by shape: the space's own query culls as if the ray were thin, and reports in no order.
    std::vector<cpSegmentQueryInfo> hits;
    for (const Ref<PhysicsBody>& body : bodies_) {
        // In a contact callback, synchronize has done nothing: a disabled body may still be in the
        // space and a new one not yet. Both are passed over.
        if (!body->enabled_ || !body->native_->space) continue;
        cpSegmentQueryInfo nearest{.alpha = INFINITY};
        for (const cpShape* shape : body->native_->shapes) {
            cpSegmentQueryInfo hit;
            if (!cpShapeSegmentQuery(shape, start, end, radius, &hit)) continue;
            if (hit.alpha == 0) hit.point = start;
            // A thick ray that starts in touch with a shape but heads away from it does not count
            // as a hit. With a normal of (0, 1), a way of (0, 10) is let go and one of (0, -10) is
            // a hit at alpha 0.
            const bool leavingIt = hit.alpha == 0 && radius > 0 && cpvdot(hit.normal, cpvsub(end, start)) > 0;
            if (!leavingIt && hit.alpha < nearest.alpha) nearest = hit;
        }
        if (nearest.shape) hits.push_back(nearest);
    }
    std::ranges::stable_sort(hits, {}, &cpSegmentQueryInfo::alpha);
    for (const cpSegmentQueryInfo& hit : hits) {
        PhysicsBody& body = PhysicsBody::Native::ownerOf(cpShapeGetBody(hit.shape));
        if (!callback(
                {body, fromNative(hit.point), fromNative(hit.normal), fromNative(cpvlerp(start, end, hit.alpha))}))
            return;
    }
}

}  // namespace quorravel
