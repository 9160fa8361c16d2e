/*
 * Builds a modal message box from a sprite, an OK button near its bottom edge and a shield behind
 * it. Both setup overloads end up in the picture one, which creates the button and shield that
 * addLines and close rely on, so setup has to come before close.
 */
#include "ui/widgets/PopDialog.h"

#include <algorithm>

#include "core/SoundNames.h"
#include "tutorial/TutorialManager.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {

void PopDialog::setup(const std::vector<std::string>& lines, bool present) {
    setup(present ? "UI/bg_tutorial_present.png" : "UI/bg_small.png", nullptr);
    if (!present) addLines(lines);
}

void PopDialog::setup(const std::string& picture, std::function<void()> onClosed) {
    setSpriteFrame(picture);
    onClosed_ = std::move(onClosed);
    okButton_ = addButton(this, "UI/btn_ok", Anchor::Top, {}, [this] { close(); });
    okButton_->setPosition({width() / 2, okButton_->height() + 20});
    shield_ = Shield::behind(this);
}

void PopDialog::addLines(const std::vector<std::string>& lines) {
    const Rect area{{10, okButton_->height() + 40}, {width() - 20, height() - okButton_->height() - 55}};
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        // The text shrinks to fit: in an area 200 high, 10 lines get size 20, while 5 lines stay
        // at the cap of 24.
        const float size = std::min(24.0f, area.size.height / static_cast<float>(count));
        const int linesAboveMiddle = count / 2;
        auto* line = addText(this, lines[i], size, Anchor::Center, {});
        line->setPosition(area.center() + Vec2{0, size * linesAboveMiddle - line->height() * i});
    }
}

void PopDialog::close() {
    TutorialManager::getInstance().advanceIfWaiting(TutorialStep::PresentClosed);
    // Off at once, so that a second tap during the slide cannot start another close.
    okButton_->setTouchEnabled(false);
    shield_->vanish(0.2f);
    playSfx(SOUND_SFX_UI_CLOSE);
    // The callback runs before the removal, while the dialog that holds it still exists.
    runAction(sequence(slideUp(0.4f), call([this] { useCallback(); }), removeSelf()));
}

void PopDialog::useCallback() {
    if (onClosed_) onClosed_();
}

}  // namespace quorravel
