#pragma once

#include "engine/scene/Scene.h"

namespace quorravel {

/// The backdrop of the pause dialog: a frozen picture of the scene that runs when it is built.
class PauseScene : public Scene {
public:
    /// Also registers the scene with `UIManager`.
    void init();
    /// Drops the picture and the dialog.
    void quit() { removeAllChildren(); }
};

}  // namespace quorravel
