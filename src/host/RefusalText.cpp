#include "host/RefusalText.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace quorravel {

namespace {

/// The game's texts in a language, by the code that their file is named with.
const char* textsCode(LanguageType language) {
    switch (language) {
        case LanguageType::Japanese: return "JP";
        case LanguageType::TraditionalChinese: return "ZH";
        case LanguageType::SimplifiedChinese: return "SH";
        case LanguageType::English: break;
    }
    return nullptr;
}

}  // namespace

std::string refusalText(const Refusal& refusal, LanguageType language, const std::string& assetDirectory) {
    const char* code = textsCode(language);
    if (!code || refusal.kind == Refusal::Kind::Untranslated) return refusal.what();
    const std::optional<std::string> file = readFile(assetDirectory + "/data/gameText_" + code + ".json");
    std::string text = Json::parse(file.value_or(""))["START_REFUSAL_TEXT"][static_cast<int>(refusal.kind)].asString();
    // The subject is put in as it is: a path may hold a per cent sign of its own.
    const std::size_t subject = text.find("%s");
    if (subject == std::string::npos) return refusal.what();
    return text.replace(subject, 2, refusal.subject);
}

}  // namespace quorravel
