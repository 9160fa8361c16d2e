#pragma once

#include <stdexcept>
#include <string>

namespace quorravel {

/// What keeps the game from starting. The message is a sentence for the player in English; the kind and the subject
/// that it names let a host say it again in the device's language.
struct Refusal : std::runtime_error {
    /// In the order of their texts in the game's START_REFUSAL_TEXT, each of which names the subject.
    enum class Kind {
        /// The screen's size, as given.
        UnusableSize,
        /// The option that names a save folder instead.
        NoHomeFolder,
        /// The option, given empty.
        EmptyOption,
        /// The folder.
        NoAssetsFolder,
        /// The file.
        NoSettingsFile,
        UnreadableSettings,
        /// The setting's name.
        SettingOfWrongType,
        /// The setting's name.
        NoSaveKey,
        /// The folder.
        UnusableSaveFolder,
        BusySaveFolder,
        /// The file.
        UnreadableSave,
        SaveOfAnotherKey,
        /// The file, damaged, which cannot be moved out of the save's place.
        DamagedSaveStuck,
        /// The kinds above have texts; this one is told in English only, such as a window that cannot open.
        Untranslated,
    };

    Refusal(Kind kind, std::string subject, const std::string& sentence)
        : std::runtime_error(sentence), kind(kind), subject(std::move(subject)) {}

    Kind kind;
    std::string subject;
};

}  // namespace quorravel
