#include "engine/render/SpriteFrameCache.h"

#include <tinyxml2.h>

#include <cstdio>
#include <future>

#include "engine/base/Files.h"

namespace quorravel {

namespace {

using tinyxml2::XMLElement;

std::string textOf(const XMLElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

/// In a property list's dictionary, each value follows its key.
const XMLElement* valueFor(const XMLElement* dictionary, std::string_view name) {
    if (!dictionary) return nullptr;
    for (auto* key = dictionary->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (textOf(key) == name) return key->NextSiblingElement();
    }
    return nullptr;
}

std::optional<Rect> parseRect(const std::string& text) {
    int x = 0, y = 0, width = 0, height = 0;
    if (std::sscanf(text.c_str(), "{{%5d,%5d},{%5d,%5d}}", &x, &y, &width, &height) != 4) return std::nullopt;
    return Rect{{x, y}, {width, height}};
}

std::optional<Image> decodeFile(const std::string& path) {
    return Image::decode(readFile(path).value_or(""));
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

    const auto texture = loadTexture(sheet.substr(0, sheet.rfind('/') + 1) + picture);
    if (!texture) return;
    std::vector<std::string>& names = sheets_[sheet];
    for (auto* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (const auto rect = parseRect(textOf(valueFor(key->NextSiblingElement(), "frame")))) {
            const std::string& name = names.emplace_back(textOf(key));
            frames_[name] = {name, texture, *rect};
        } else {
            files().reportMissing("sheet", sheet);
        }
    }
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
    if (!texture) pictureFiles_[name] = texture = loadTexture(name);
    return SpriteFrame::whole(std::move(texture), name);
}

bool SpriteFrameCache::has(const std::string& name) const {
    return frames_.contains(name) || files().exists(name);
}

std::shared_ptr<Texture> SpriteFrameCache::loadTexture(const std::string& file) const {
    const std::string path = files().find(file);
    const std::optional<Image> header = Image::decodeHeader(readFile(path).value_or(""));
    if (!header) {
        files().reportMissing("picture", file);
        return nullptr;
    }
    const auto prefetched = std::make_shared<std::future<std::optional<Image>>>();
    if (prefetch_) *prefetched = std::async(std::launch::async, decodeFile, path);
    return std::make_shared<Texture>(Size{header->width, header->height}, [file, path, prefetched] {
        std::optional<Image> image = prefetched->valid() ? prefetched->get() : decodeFile(path);
        if (!image) files().reportMissing("picture", file);
        return std::move(image).value_or(Image{});
    });
}

}  // namespace quorravel
