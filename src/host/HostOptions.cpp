/*
 * Turns the options of the command line into what the engine starts with, and picks a language
 * from a locale's name. Resolving goes from the size to the asset folder, the shipped settings in
 * it, the player's settings laid over them and last the save folder, and the first thing that will
 * not do ends it with a `HostError`. The helpers keep no state between calls: they read the file
 * system and the environment afresh. The language functions stand apart from this and fall back to
 * English instead of refusing.
 */
#include "host/HostOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Files.h"
#include "host/GlWindow.h"

namespace quorravel {

namespace {

namespace fs = std::filesystem;

Size parseSize(const std::string& text) {
    constexpr int SMALLEST = 100, LARGEST = 4096;
    int width = 0, height = 0;
    char rest = 0;
    // The last conversion is there to fail: "640x1136" fills two fields and passes, while
    // "640x1136px" fills a third and is refused. Five digits at most keep the numbers within an
    // int, and a longer number is not cut short unnoticed: in "640x100000" the sixth digit lands
    // in `rest`.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
    if (!parsed || std::min(width, height) < SMALLEST || std::max(width, height) > LARGEST) {
        throw HostError(Refusal::Kind::UnusableSize, text,
                        "The size " + text + " will not do: give WxH, each from 100 to 4096, such as 640x1136.");
    }
    return {width, height};
}

/// Beside the programs' folder in a build, and in the data folder of an installation.
std::string findAssets() {
    // If the link cannot be read, the programs' folder is empty and the fallback becomes
    // "../assets" from the working folder. Whether the fallback exists is not looked at here;
    // `resolve` does that.
    std::error_code ignored;
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programs / QUORRAVEL_INSTALLED_ASSETS;
    return (fs::is_directory(installed, ignored) ? installed : programs / "../assets").lexically_normal();
}

/// The XDG rule: a folder that is not absolute is no folder at all.
std::string defaultSaveDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::string(data) + "/quorravel";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/.local/share/quorravel";
    throw HostError(Refusal::Kind::NoHomeFolder, "--save-dir",
                    "There is no home folder to save in: name a folder with --save-dir.");
}

Json readSettings(const std::string& path) {
    const std::optional<std::string> text = readFile(path);
    // Only a file that cannot be found is told as missing. One that is there but cannot be read
    // goes on as empty text, to be refused below as unreadable.
    if (std::error_code ignored; !text && !fs::exists(path, ignored)) {
        throw HostError(Refusal::Kind::NoSettingsFile, path, "There is no settings file at " + path + ".");
    }
    Json object = Json::parse(text.value_or(""));
    if (!object.isObject()) {
        throw HostError(Refusal::Kind::UnreadableSettings, path,
                        "The settings file " + path + " cannot be read as a JSON object.");
    }
    return object;
}

/// Each setting holds what the shipped one holds: a text, a list of texts or an object of settings. A name that the
/// shipped settings lack is none of the game's, and is left alone.
void checkTypes(const Json& given, const Json& shipped, const std::string& path, const std::string& prefix = {}) {
    for (const std::string& name : given.memberNames()) {
        const Json value = given[name], model = shipped[name];
        // It always throws, so the code after a call to it can count on the right type.
        const auto refuse = [&](const std::string& kind) {
            throw HostError(Refusal::Kind::SettingOfWrongType, prefix + name,
                            "The setting " + prefix + name + " in " + path + " must be " + kind + ".");
        };
        if (model.isObject()) {
            if (!value.isObject()) refuse("an object");
            // The prefix grows with the depth, so that a wrong `b` inside `a` is told as "a.b".
            checkTypes(value, model, path, prefix + name + ".");
        } else if (model.isArray()) {
            // An empty list passes, since it has no element that is not a text.
            if (!value.isArray() || !std::ranges::all_of(value.elements(), &Json::isString)) refuse("a list of texts");
        } else if (model.isString() && !value.isString()) {
            refuse("a text");
        }
    }
}

}  // namespace

EngineOptions HostOptions::resolve() const {
    EngineOptions options;
    if (!size.empty()) options.frameSize = parseSize(size);

    options.assetDirectory = assetFolder();
    if (std::error_code ignored; !fs::is_directory(options.assetDirectory, ignored)) {
        throw HostError(Refusal::Kind::NoAssetsFolder, options.assetDirectory,
                        "There is no assets folder at " + options.assetDirectory + ".");
    }
    // Kept apart from the merged settings, because it is also the model that the player's file is
    // checked against.
    const Json shipped = readSettings(options.assetDirectory + "/settings.json");
    options.settings.overlay(shipped);
    if (settingsFile) {
        if (settingsFile->empty()) {
            throw HostError(Refusal::Kind::EmptyOption, "--settings",
                            "--settings names no file: give a JSON file, or leave it out.");
        }
        const Json given = readSettings(*settingsFile);
        // Checked before it is laid over the shipped settings, so that a wrong type is refused
        // with the player's file and the setting named.
        checkTypes(given, shipped, *settingsFile);
        options.settings.overlay(given);
    }
    // The cipher pads the key with zeros, so a key of zeros alone is no key at all.
    if (options.settings.getString("saveKey").find_first_not_of('\0') == std::string::npos) {
        throw HostError(Refusal::Kind::NoSaveKey, "saveKey",
                        "The settings give no saveKey, the key that the save is encrypted with.");
    }

    // An empty folder would be the working folder, or the player's own save.
    if (saveDirectory && saveDirectory->empty()) {
        throw HostError(Refusal::Kind::EmptyOption, "--save-dir",
                        "--save-dir names no folder: give one, or leave it out.");
    }
    // The environment is asked only when no folder was given, so a missing home folder does not
    // matter with --save-dir.
    options.saveDirectory = saveDirectory ? *saveDirectory : defaultSaveDirectory();
    return options;
}

std::string HostOptions::assetFolder() const {
    return assetDirectory.empty() ? findAssets() : assetDirectory;
}

LanguageType languageOfLocale(const std::string& locale) {
    if (locale.starts_with("ja")) return LanguageType::Japanese;
    if (!locale.starts_with("zh")) return LanguageType::English;
    // The mark may stand anywhere in the name, so "zh_TW.UTF-8" and "zh-Hant" both count as
    // traditional. A bare "zh" or "zh_CN" has none and falls through to simplified.
    for (const char* mark : {"TW", "HK", "MO", "Hant"}) {
        if (locale.find(mark) != locale.npos) return LanguageType::TraditionalChinese;
    }
    return LanguageType::SimplifiedChinese;
}

LanguageType deviceLanguage() {
    // The order is the one POSIX gives these variables. The first that is not empty decides alone:
    // with LC_ALL=C and LANG=ja_JP.UTF-8 the answer is English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return languageOfLocale(locale);
    }
    return LanguageType::English;
}

}  // namespace quorravel
