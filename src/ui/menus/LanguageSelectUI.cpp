/*
 * Offers three languages, stores the one tapped, then fades out, calls `onChosen_` and removes
 * itself.
 */
#include "ui/menus/LanguageSelectUI.h"

#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

void LanguageSelectUI::setup(std::function<void()> onChosen) {
    setSpriteFrame("UI/bg_language.png");
    // Lets the buttons fade together with the card in `selectLanguage`.
    setCascadeOpacityEnabled(true);
    onChosen_ = std::move(onChosen);

    const auto addLanguage = [this](LanguageType language, const char* look, float y) {
        addButton(this, look, Anchor::Center, {width() / 2, y}, [this, language] { selectLanguage(language); });
    };
    addLanguage(LanguageType::Japanese, "UI/btn_start_jp", 240);
    addLanguage(LanguageType::SimplifiedChinese, "UI/btn_start_sh", 160);
    addLanguage(LanguageType::TraditionalChinese, "UI/btn_start_zh", 80);
}

void LanguageSelectUI::selectLanguage(LanguageType language) {
    GameManager::getInstance().languageSelected();
    // Set before the callback runs, so the next step already finds the chosen language.
    GameDataManager::getInstance().setCurrentLanguage(language);
    // A second tap during the fade could otherwise change the language and call back twice.
    setButtonsTouchable(this, false);
    runAction(sequence(fadeOut(0.2f), delay(0.1f), call([this] { runNextStep(); }), removeSelf()));
}

void LanguageSelectUI::runNextStep() {
    // Calling an empty `std::function` would throw, so having no callback is allowed.
    if (onChosen_) onChosen_();
}

}  // namespace quorravel
