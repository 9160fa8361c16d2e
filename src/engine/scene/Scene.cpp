/*
 * Makes a scene's physics world on first request.
 */
#include "engine/scene/Scene.h"

#include "engine/physics/PhysicsWorld.h"

namespace quorravel {

Scene::Scene() = default;
// unique_ptr needs PhysicsWorld complete here to delete it.
Scene::~Scene() = default;

PhysicsWorld& Scene::initWithPhysics() {
    if (!physicsWorld_) physicsWorld_ = std::make_unique<PhysicsWorld>();
    return *physicsWorld_;
}

}  // namespace quorravel
