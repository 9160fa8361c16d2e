#pragma once

#include <string>
#include <utility>

#include "save/DataManager.h"

namespace quorravel {

/// A flag with a key of its own, saved whenever it is set. It is false until loaded.
class SavedFlag {
public:
    SavedFlag() = default;
    explicit SavedFlag(std::string key) : key_(std::move(key)) {}

    operator bool() const { return value_; }
    void set(bool value = true) {
        value_ = value;
        save();
    }
    void save() const { DataManager::getInstance().saveData(key_, value_); }
    void load() { value_ = DataManager::getInstance().loadData(key_, false); }

private:
    std::string key_;
    bool value_ = false;
};

}  // namespace quorravel
