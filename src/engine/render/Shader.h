#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/base/Geometry.h"

namespace quorravel {

/// A fragment program from the assets, with values for its uniforms. The program is given `v_texCoord`, `v_color` and
/// `u_texture`, and writes a colour multiplied by its alpha.
struct Shader {
    std::string file;
    std::map<std::string, std::variant<float, Vec2>> uniforms;
};

}  // namespace quorravel
