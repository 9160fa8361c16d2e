#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace quorravel {

/// The app's settings: JSON objects laid over one another, of which the last that has a name decides.
class Settings {
public:
    void overlay(Json object) { layers_.push_back(std::move(object)); }

    /// A setting; null when no layer has it. Dots reach into nested objects: "ads.admob.appId".
    Json get(std::string_view name) const;
    /// Empty when the setting is absent or not a string.
    std::string getString(std::string_view name) const { return get(name).asString(); }

private:
    std::vector<Json> layers_;
};

Settings& settings();

}  // namespace quorravel
