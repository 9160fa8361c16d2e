#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/DrawList.h"

namespace quorravel {

/// Plays draw lists with OpenGL ES 2. The host keeps a context current for as long as the renderer exists.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    /// Clears the surface, and draws the design points from (0, 0) to `designSize` into a rectangle of its pixels.
    void render(const DrawList& list, Size designSize, const Rect& viewport);
    /// The same into an image.
    Image capture(const DrawList& list, Size designSize, Size pixels);

private:
    void uploadTextures(const DrawList& list);
    void dropIdleTextures();
    void play(const DrawList& list, Size designSize, const Rect& viewport);
    void useProgram(const std::optional<Shader>& shader, Size designSize);
    unsigned programFor(const std::string& file);

    /// By the fragment program's file; the plain one has the empty name.
    std::map<std::string, unsigned> programs_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Texture white_;
    std::set<std::weak_ptr<Texture>, std::owner_less<>> uploaded_;
    long frame_ = 0;
    /// Lets a texture that outlives the renderer know that the context is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// The engine's renderer, made on first use. Null when this machine cannot draw.
Renderer* renderer();

}  // namespace quorravel
