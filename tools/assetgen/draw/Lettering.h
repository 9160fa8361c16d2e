#pragma once

#include "draw/Shape.h"

namespace quorravel::art {

enum class Language { JP, ZH, SH };
inline constexpr Language languages[] = {Language::JP, Language::ZH, Language::SH};

// The name of the language's folder and files.
constexpr const char* code(Language language) {
    constexpr const char* codes[] = {"JP", "ZH", "SH"};
    return codes[static_cast<int>(language)];
}

// One wording in Japanese, Traditional Chinese and Simplified Chinese.
struct Words {
    std::string_view jp, zh, sh;

    constexpr std::string_view in(Language language) const {
        return language == Language::JP ? jp : language == Language::ZH ? zh : sh;
    }
};

// One line of bold text as an outline, centred on the origin. Throws if the language's font lacks a character.
Shape lettering(std::string_view text, double size, Language language);

}  // namespace quorravel::art
