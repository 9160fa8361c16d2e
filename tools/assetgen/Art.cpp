/*
 * Gathers the recipes for all pictures and turns one into a canvas on request. Each chapter object
 * registers a function while the program starts; collecting runs those functions on a fresh
 * catalogue, sorts the result and refuses duplicates. Painters are merely stored at that stage and
 * run when a picture is drawn.
 */
#include "Art.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <tuple>

namespace quorravel::art {
namespace {

std::vector<void (*)(Catalogue&)>& chapters() {
    // A static inside the function is built on first use, so chapters in other files can register
    // whatever order their globals are initialised in.
    static std::vector<void (*)(Catalogue&)> all;
    return all;
}

}  // namespace

Canvas Picture::draw() const {
    Canvas canvas(width, height, language);
    try {
        painter(canvas);
    } catch (const std::exception& error) {
        // Painters do not know which picture they draw, so the name is added here.
        throw std::runtime_error(name + ": " + error.what());
    }
    return canvas;
}

Chapter::Chapter(void (*addPictures)(Catalogue&)) {
    chapters().push_back(addPictures);
}

std::vector<Picture> Catalogue::collect() {
    Catalogue catalogue;
    for (auto addPictures : chapters()) {
        addPictures(catalogue);
    }
    std::vector<Picture>& pictures = catalogue.pictures_;
    // The language is part of the key, so the versions of a worded picture do not count as
    // duplicates, nor does one name on two sheets.
    const auto key = [](const Picture& picture) { return std::tie(picture.name, picture.sheet, picture.language); };
    std::sort(pictures.begin(), pictures.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    // Comparing neighbours is enough because the list is sorted by the same key.
    const auto twice = std::adjacent_find(pictures.begin(), pictures.end(),
                                          [&](const auto& a, const auto& b) { return key(a) == key(b); });
    if (twice != pictures.end()) {
        throw std::runtime_error(twice->name + " is drawn twice");
    }
    return pictures;
}

void Catalogue::add(Sheet sheet, std::string name, int width, int height, Painter painter) {
    pictures_.push_back({sheet, std::move(name), width, height, std::move(painter)});
}

void Catalogue::addWorded(Sheet sheet, const std::string& name, int width, int height, const Painter& painter) {
    if (sheet != Sheet::UI && sheet != Sheet::BossCutIn && sheet != Sheet::DailyBonus) {
        throw std::runtime_error(name + " has words, but its group has no sheets per language");
    }
    for (Language language : languages) {
        pictures_.push_back({sheet, name, width, height, painter, true, language});
    }
}

std::string named(const char* pattern, ...) {
    char name[256];
    va_list arguments;
    va_start(arguments, pattern);
    // A name longer than 255 characters is cut off there.
    std::vsnprintf(name, sizeof name, pattern, arguments);
    va_end(arguments);
    return name;
}

}  // namespace quorravel::art
