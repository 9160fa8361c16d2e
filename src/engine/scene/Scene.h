#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace quorravel {

class PhysicsWorld;

/// The root of one screen of the game, as large as the screen and placed by its corner.
class Scene : public Layer {
public:
    Scene();
    ~Scene() override;

    /// Gives the scene a physics world, which steps once a frame while the scene runs.
    PhysicsWorld& initWithPhysics();
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_.get(); }

private:
    std::unique_ptr<PhysicsWorld> physicsWorld_;
};

}  // namespace quorravel
