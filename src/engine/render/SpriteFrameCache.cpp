/*
 * Finds pictures by name, first among the frames of loaded sheets and then among image files.
 * Loading a sheet reads only its property list and the header of its image; the pixels come later,
 * through textures that share one decoded file. Frames of sheets are held until the sheet is
 * removed, whereas a file's picture is only watched and lives as long as something else holds it.
 */
#include "engine/render/SpriteFrameCache.h"

#include <tinyxml2.h>

#include <cstdio>

#include "engine/base/Files.h"
#include "engine/render/PictureFile.h"

namespace quorravel {

namespace {

using tinyxml2::XMLElement;

// A missing element and one without text both give the empty string, so lookups can be chained
// without checks.
std::string textOf(const XMLElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

/// In a property list's dictionary, each value follows its key.
const XMLElement* valueFor(const XMLElement* dictionary, std::string_view name) {
    // Lets a lookup inside a dictionary that was itself not found give null again.
    if (!dictionary) return nullptr;
    for (auto* key = dictionary->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (textOf(key) == name) return key->NextSiblingElement();
    }
    return nullptr;
}

// Reads text such as "{{2,3},{40,50}}" as origin (2, 3) and size 40 by 50. Each number is limited
// to five characters, so none can overflow an int; fewer than four numbers give nothing.
std::optional<Rect> parseRect(const std::string& text) {
    int x = 0, y = 0, width = 0, height = 0;
    if (std::sscanf(text.c_str(), "{{%5d,%5d},{%5d,%5d}}", &x, &y, &width, &height) != 4) return std::nullopt;
    return Rect{{x, y}, {width, height}};
}

/// The size of an image file, if it is one; otherwise it is reported.
std::optional<Size> measure(const std::string& file) {
    // The start of the file is enough to learn the size, so the whole of a large image is not read
    // here.
    constexpr std::size_t HEADER_BYTES = 256 << 10;
    const std::optional<Image> header = Image::decodeHeader(readFile(files().find(file), HEADER_BYTES).value_or(""));
    if (header) return Size{header->width, header->height};
    files().reportMissing("picture", file);
    return std::nullopt;
}

/// A texture for each region of an image file.
std::vector<std::shared_ptr<Texture>> cut(const std::string& file, const std::vector<Rect>& regions, bool prefetch) {
    const auto pictures = std::make_shared<PictureFile>(files().find(file), regions, prefetch);
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Rect& region : regions) {
        // Each source shares ownership of the file, which therefore lasts as long as one of its
        // textures. The index is taken before the texture is added, so the first region gets 0.
        textures.push_back(std::make_shared<Texture>(region.size, [file, pictures, index = textures.size()] {
            std::optional<Image> image = pictures->picture(index);
            if (!image) files().reportMissing("picture", file);
            return std::move(image).value_or(Image{});
        }));
    }
    return textures;
}

}  // namespace

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    if (isSpriteFramesWithFileLoaded(sheet)) return;
    tinyxml2::XMLDocument document;
    document.Parse(files().read(sheet).value_or("").c_str());
    const XMLElement* root = document.RootElement() ? document.RootElement()->FirstChildElement("dict") : nullptr;
    const XMLElement* frames = valueFor(root, "frames");
    const std::string picture = textOf(valueFor(valueFor(root, "metadata"), "textureFileName"));
    if (!frames || picture.empty()) return files().reportMissing("sheet", sheet);

    // The picture is named relative to the sheet: "ui/a.plist" gives "ui/". Without a slash, npos
    // + 1 wraps to 0 and the prefix is empty.
    const std::string file = sheet.substr(0, sheet.rfind('/') + 1) + picture;
    if (!measure(file)) return;
    // From here on the sheet counts as loaded. The failures above return earlier, so such a sheet
    // can be tried again.
    std::vector<std::string>& names = sheets_[sheet];
    std::vector<Rect> regions;
    for (auto* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // Names and regions grow together, so one index serves both; a frame with a bad rectangle
        // is reported and left out of both.
        if (const auto rect = parseRect(textOf(valueFor(key->NextSiblingElement(), "frame")))) {
            names.push_back(textOf(key));
            regions.push_back(*rect);
        } else {
            files().reportMissing("sheet", sheet);
        }
    }
    const auto textures = cut(file, regions, prefetch_);
    for (std::size_t i = 0; i < names.size(); ++i) frames_[names[i]] = SpriteFrame::whole(textures[i], names[i]);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet) {
    const auto found = sheets_.find(sheet);
    if (found == sheets_.end()) return;
    for (const std::string& name : found->second) frames_.erase(name);
    sheets_.erase(found);
}

SpriteFrame SpriteFrameCache::get(const std::string& name) {
    if (name.empty()) return {};
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;

    // A file's picture is shared while something shows it, and forgotten after that.
    std::shared_ptr<Texture> texture = pictureFiles_[name].lock();
    // The file is measured only when no living texture is known. If that fails, the texture stays
    // null and the result is the empty picture.
    if (const std::optional<Size> size = texture ? std::nullopt : measure(name)) {
        // A file this small is decoded in less time than it takes to wait for a thread.
        const bool large = size->width * size->height > 512 * 512;
        pictureFiles_[name] = texture = cut(name, {{{}, *size}}, prefetch_ && large).front();
    }
    return SpriteFrame::whole(std::move(texture), name);
}

bool SpriteFrameCache::has(const std::string& name) const {
    return frames_.contains(name) || files().exists(name);
}

}  // namespace quorravel
