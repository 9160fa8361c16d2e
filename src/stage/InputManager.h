#pragma once

#include <bitset>

#include "core/GameConstant.h"
#include "engine/base/Singleton.h"

namespace quorravel {

/// Decides whether the stage accepts a new aim. Whatever must not be interrupted takes a lock of its own kind; an aim
/// may start only while no lock is held and no pop-up is counted as open.
class InputManager : public Singleton<InputManager> {
public:
    bool isInputEnable() const;

    /// Locks do not nest: one taken twice is given back by one release.
    void lock(InputLockingType kind);
    void release(InputLockingType kind);
    /// Gives back every lock. Open pop-ups stay counted.
    void releaseAll() { locks_.reset(); }

    void addPopUI() { ++openPopUps_; }
    void erasePopUI();
    bool stillHavePopUI() const { return openPopUps_ > 0; }

private:
    std::bitset<toInt(InputLockingType::Summon) + 1> locks_;
    int openPopUps_ = 0;
};

}  // namespace quorravel
