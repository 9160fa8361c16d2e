#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace quorravel {

/// Knows every picture by name: the frames of the sprite sheets that are loaded, and image files.
class SpriteFrameCache {
public:
    explicit SpriteFrameCache(bool prefetch) : prefetch_(prefetch) {}

    /// Loads a property-list sheet, unless it is loaded. Its frames replace any of the same name.
    void addSpriteFramesWithFile(const std::string& sheet);
    /// Forgets a sheet's frames. Sprites that show one keep it.
    void removeSpriteFramesFromFile(const std::string& sheet);
    bool isSpriteFramesWithFileLoaded(const std::string& sheet) const { return sheets_.contains(sheet); }

    /// The frame of that name or, failing that, the image file. The empty name gives the empty picture; so does a name
    /// that is neither, which is reported as missing.
    SpriteFrame get(const std::string& name);
    bool has(const std::string& name) const;

private:
    bool prefetch_;
    std::unordered_map<std::string, SpriteFrame> frames_;
    std::map<std::string, std::vector<std::string>> sheets_;
    std::map<std::string, std::weak_ptr<Texture>> pictureFiles_;
};

SpriteFrameCache& spriteFrames();

}  // namespace quorravel
