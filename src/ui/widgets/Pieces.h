#pragma once

#include <functional>
#include <string>

#include "core/SoundNames.h"
#include "data/GameDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "ui/widgets/SmartButton.h"
#include "ui/widgets/SmartText.h"

// One line for each piece of a screen: these make it, place it by an anchor and add it to its parent.
//
//     addText(frame, title, 24, Anchor::Top, {frame->width() / 2, 600});
//     addButton(frame, "UI/btn_ok", Anchor::Bottom, {frame->width() / 2, 20}, [this] { close(); });

namespace quorravel {

using Callback = std::function<void()>;

/// Stands for the name of what the player has not found yet.
inline constexpr const char* UNKNOWN_NAME = "？？？？";

/// A text in the font of the current language.
Ref<SmartText> makeText(const std::string& text, float size);
SmartText* addText(Node* parent, const std::string& text, float size, Vec2 anchor, Vec2 position, Ordinal z = 0);

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 anchor, Vec2 position, Ordinal z = 0);

/// A number in the digits of the bars and the result sheets.
DigitLabel* addDigits(Node* parent, const std::string& text, Vec2 anchor, Vec2 position, Ordinal z = 0);

/// The names of a button's pictures.
struct ButtonLook {
    /// "UI/btn_ok" stands for "UI/btn_ok_off.png" and, while pressed, "UI/btn_ok_on.png".
    ButtonLook(const std::string& stem) : ButtonLook(stem + "_off.png", stem + "_on.png", {}) {}
    ButtonLook(const char* stem) : ButtonLook(std::string(stem)) {}
    ButtonLook(std::string normal, std::string pressed, std::string disabled)
        : normal(std::move(normal)), pressed(std::move(pressed)), disabled(std::move(disabled)) {}

    /// The same with "_lock.png" for when the button is disabled.
    static ButtonLook lockable(const std::string& stem) {
        return {stem + "_off.png", stem + "_on.png", stem + "_lock.png"};
    }
    /// One picture for every state.
    static ButtonLook always(const std::string& picture) { return {picture, picture, picture}; }

    void applyTo(Button* button) const { button->loadTextures(normal, pressed, disabled); }

    std::string normal, pressed, disabled;
};

SmartButton* addButton(Node* parent, const ButtonLook& look, Vec2 anchor, Vec2 position, Callback onClick,
                       Ordinal z = 0);
/// The cross that closes a menu, centred on the position.
SmartButton* addCloseButton(Node* parent, Vec2 position, Callback onClick, Ordinal z = 0);

/// Scales a node down if it is wider than this, and gives it its full size otherwise.
void shrinkToWidth(Node* node, float width);

/// The corner at which a line of text under this one starts, `gap` points below it. Both hang from their top edge.
inline Vec2 below(const Node* line, float gap) {
    return line->getPosition() - Vec2{0, line->height() + gap};
}

/// Switches both a widget's look and its touches.
void setUsable(Widget* widget, bool usable);

/// A text of the current language, by key and then by row and column.
template <class... Indices>
std::string gameText(std::string_view key, Indices... indices) {
    return GameDataManager::getInstance().getText(key, indices...);
}

/// Switches the touch of every `SmartButton` in and below a node. Shields are left as they are.
void setButtonsTouchable(Node* root, bool touchable);

/// Plays a sound effect now.
void playSfx(const std::string& name);

}  // namespace quorravel
