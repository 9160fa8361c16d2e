/*
 * Makes the common pieces of a screen and hands each to its parent through one template, with a
 * few helpers for nodes already made. The plain pointers returned own nothing: a piece lives as
 * long as its parent, or another reference, holds it.
 */
#include "ui/widgets/Pieces.h"

#include "services/AudioManager.h"

namespace quorravel {
namespace {

template <class T>
T* place(const Ref<T>& piece, Node* parent, Vec2 anchor, Vec2 position, Ordinal z) {
    piece->placeAt(anchor, position);
    parent->addChild(piece, z);
    return piece;
}

}  // namespace

Ref<SmartText> makeText(const std::string& text, float size) {
    return create<SmartText>(text, GameDataManager::getInstance().getFontType(), size);
}

SmartText* addText(Node* parent, const std::string& text, float size, Vec2 anchor, Vec2 position, Ordinal z) {
    return place(makeText(text, size), parent, anchor, position, z);
}

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 anchor, Vec2 position, Ordinal z) {
    return place(create<Sprite>(picture), parent, anchor, position, z);
}

DigitLabel* addDigits(Node* parent, const std::string& text, Vec2 anchor, Vec2 position, Ordinal z) {
    const auto digits = create<DigitLabel>(text, "Number/number_tower_head.png", Size{22, 28}, ',');
    return place(digits, parent, anchor, position, z);
}

// The callback may be null: the rows of the shop and of the upgrade menu pass none and add their
// listener later.
SmartButton* addButton(Node* parent, const ButtonLook& look, Vec2 anchor, Vec2 position, Callback onClick, Ordinal z) {
    const auto button = create<SmartButton>(look.normal, look.pressed, look.disabled);
    button->addClickEventListener(std::move(onClick));
    return place(button, parent, anchor, position, z);
}

SmartButton* addCloseButton(Node* parent, Vec2 position, Callback onClick, Ordinal z) {
    return addButton(parent, {"UI/btn_close.png", {}, {}}, Anchor::Center, position, std::move(onClick), z);
}

void shrinkToWidth(Node* node, float width) {
    // Sets the scale outright instead of multiplying it, so a text that gets shorter grows back. A
    // node 300 wide in a room of 240 gets 0.8.
    node->setScale(node->width() > width ? width / node->width() : 1);
}

void setUsable(Widget* widget, bool usable) {
    widget->setTouchEnabled(usable);
    widget->setEnabled(usable);
}

void setButtonsTouchable(Node* root, bool touchable) {
    // The cast gives null for other nodes, which are passed over, but their children are still
    // visited, as are those of a button.
    if (auto* button = dynamic_cast<SmartButton*>(root)) button->setTouchEnabled(touchable);
    for (Node* child : root->getChildren()) setButtonsTouchable(child, touchable);
}

void playSfx(const std::string& name) {
    AudioManager::getInstance().playSfx(name);
}

}  // namespace quorravel
