/*
 * Implements deferred deletion: release() queues an object whose count reaches zero, and
 * collectGarbage() deletes those still unreferenced.
 */
#include "engine/base/Object.h"

#include <vector>

namespace quorravel {

namespace {
std::vector<Object*> unreferenced;
}

Object::~Object() {
    if (watchCell_) *watchCell_ = nullptr;
}

void Object::release() {
    // The flag means "already queued", so an object picked up and dropped again is not listed
    // twice.
    if (--references_ == 0 && !condemned_) {
        condemned_ = true;
        unreferenced.push_back(this);
    }
}

const std::shared_ptr<Object*>& Object::watchCell() {
    if (!watchCell_) watchCell_ = std::make_shared<Object*>(this);
    return watchCell_;
}

void Object::collectGarbage() {
    // Deleting one object lets go of others, which join the list.
    while (!unreferenced.empty()) {
        Object* object = unreferenced.back();
        unreferenced.pop_back();
        if (object->references_ == 0) {
            delete object;
        } else {
            // Referenced again since it was queued, so it lives on, and a later release may queue
            // it anew.
            object->condemned_ = false;
        }
    }
}

}  // namespace quorravel
