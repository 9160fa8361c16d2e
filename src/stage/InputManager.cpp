/*
 * Combines the locks and the pop-up count into one answer; an extra erasePopUI leaves the count at
 * zero, never below.
 */
#include "stage/InputManager.h"

namespace quorravel {

bool InputManager::isInputEnable() const {
    return !stillHavePopUI() && locks_.none();
}

void InputManager::lock(InputLockingType kind) {
    locks_.set(toInt(kind));
}

void InputManager::release(InputLockingType kind) {
    locks_.reset(toInt(kind));
}

void InputManager::erasePopUI() {
    if (stillHavePopUI()) --openPopUps_;
}

}  // namespace quorravel
