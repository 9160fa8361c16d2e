#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Platform.h"

namespace quorravel {

/// What every program that runs the game is told on its command line. An empty size or asset folder, and a save folder
/// or settings file not given, stand for the default.
struct HostOptions {
    std::string size;
    std::optional<std::string> saveDirectory;
    std::optional<std::string> settingsFile;
    std::string assetDirectory;

    /// Finds the assets, the settings and the save folder. Throws `HostError` when one of them will not do.
    EngineOptions resolve() const;
    /// The asset folder given, or else the one beside the programs.
    std::string assetFolder() const;
};

/// The language of a locale's name, such as "ja_JP.UTF-8" or "zh_TW". English for any that the game does not have.
LanguageType languageOfLocale(const std::string& locale);
/// The language of the locale that the environment gives for messages.
LanguageType deviceLanguage();

}  // namespace quorravel
