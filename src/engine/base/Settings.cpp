/*
 * Looks a dotted name up in each layer, newest first, and returns the first value that is not
 * null.
 */
#include "engine/base/Settings.h"

namespace quorravel {

namespace {
Json follow(const Json& object, std::string_view path) {
    const std::size_t dot = path.find('.');
    return dot == path.npos ? object[path] : follow(object[path.substr(0, dot)], path.substr(dot + 1));
}
}  // namespace

Json Settings::get(std::string_view name) const {
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        // A null in a newer layer hides nothing: the search goes on to the older ones.
        if (Json value = follow(*layer, name); !value.isNull()) return value;
    }
    return {};
}

}  // namespace quorravel
