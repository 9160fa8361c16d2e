/*
 * Builds one five-column grid of partners and swords and lets a tap change a partner's lock. setup
 * has to make the counts and the grid before it calls setupScrollView, which writes into them and
 * rebuilds the cells from WeaponManager's lists. A tap goes through lockPartner, which changes the
 * manager first and then reads the mark and the lock count back from it. close gives up the
 * opener, the shield and the place in UIManager at once, while the list itself lives on until it
 * has slid away.
 */
#include "ui/menus/WeaponList.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/widget/ScrollView.h"
#include "progression/ItemManager.h"
#include "progression/WeaponManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {
namespace {

constexpr int COLUMNS = 5;
constexpr float ATTACK_FONT_SIZE = 18;
constexpr float ATTACK_WIDTH = 42;

// Rounds up, so a part-filled row counts as a whole one: 7 cells give (7 + 4) / 5 = 2 rows, 10
// give 2, and none give 0.
int rowsFor(std::size_t cells) {
    return (static_cast<int>(cells) + COLUMNS - 1) / COLUMNS;
}

// Orange starts at the limit itself, not above it: with a limit of 5, a count of 4 is white and 5
// is orange.
Color colorOfCount(int count, int limit) {
    return count < limit ? Color::WHITE : Color::ORANGE;
}

void showCount(SmartText* text, std::size_t count, int limit) {
    text->setString(format("{tag=\"text\"}%ld{/tag}", count));
    text->setTextColor("text", colorOfCount(static_cast<int>(count), limit));
}

void addAttackPlate(Node* cell, WeaponType type, int id) {
    auto* plate = addSprite(cell, "WeaponList/frame_atk.png", Anchor::Bottom, {cell->width() / 2, 0}, 10);
    auto* attack = addText(plate, WeaponManager::getInstance().getAttack(type, id).toStringWithUnit(2),
                           ATTACK_FONT_SIZE, Anchor::Left, {26, plate->height() / 2});
    // Long numbers shrink in proportion to their overshoot: a text 63 wide gets size 42 / 63 * 18
    // = 12. Shorter ones keep the full size.
    if (attack->width() > ATTACK_WIDTH) attack->setFontSize(ATTACK_WIDTH / attack->width() * ATTACK_FONT_SIZE);
}

}  // namespace

void WeaponList::setup(Widget* opener) {
    opener_.hold(opener);
    UIManager::getInstance().setWeaponList(this);
    setSpriteFrame("UI/bg_weapons_list.png");

    swordCount_ = addText(this, {}, 28, Anchor::BottomLeft, {width() / 2 - 100, height() - 128});
    partnerCount_ = addText(this, {}, 28, Anchor::BottomLeft, {width() / 2 + 150, height() - 128});
    grid_ = add<ScrollView>();
    grid_->setContentSize(getContentSize() - Size{25, 150});
    grid_->placeAt(Anchor::Bottom, {width() / 2, 10});
    addCloseButton(this, {width() - 5, height() - 35}, [this] { close(); });
    addLockCount();
    shield_ = Shield::behind(this);
    // The move is relative, so it ends at the centre only if the list starts with its middle half
    // its own width left of the screen's edge.
    runAction(moveBy(0.2f, {Game::SCREEN_CENTER.x + width() / 2, 0}));
    setupScrollView();

    GameManager& game = GameManager::getInstance();
    TutorialManager& tutorial = TutorialManager::getInstance();
    // The tutorial goes first: while it is starting, the partner lock notice is not even
    // considered.
    if (tutorial.isTutorialStarting()) {
        tutorial.advanceIfWaiting(TutorialStep::WeaponListOpened);
    } else if (game.isLockPartnerSystemNoticeCouldShow() && !game.isLockPartnerSystemNoticeShown()) {
        game.showLockPartnerSystemNotice();
    }
}

void WeaponList::addLockCount() {
    auto* frame =
        addSprite(this, "WeaponList/frame_lock_count.png", Anchor::BottomRight, {width() - 25, height() - 100});
    // These names hide the node's own width() and height(), so both texts are sized and placed by
    // the frame, not by the list.
    const auto [width, height] = frame->getContentSize();
    locksAllowed_ = addText(frame, {}, height - 5, Anchor::Right, {width, height / 2});
    locksUsed_ = addText(frame, {}, height - 5, Anchor::Right, {width / 2 + 5, height / 2});
    updateLockCount();
}

void WeaponList::updateLockCount() {
    const int used = WeaponManager::getInstance().getPartnerLockedCount();
    const int allowed = ItemManager::getInstance().getPartnerLockCount();
    locksUsed_->setString(format("%d", used));
    locksAllowed_->setString(format("%d", allowed));
    for (SmartText* text : {locksUsed_, locksAllowed_}) text->setTextColor(colorOfCount(used, allowed));
}

void WeaponList::setupScrollView() {
    const auto partners = WeaponManager::getInstance().getPartnerList();
    const auto swords = WeaponManager::getInstance().getWeaponList();
    grid_->removeAllChildren();
    // Past this point the last cell is sure to be a sword. That keeps cells.back() below from
    // being null, since the empty cells all come before the swords.
    if (swords.empty()) return;
    showCount(swordCount_, swords.size(), WeaponManager::MAX_WEAPONS);
    showCount(partnerCount_, partners.size(), WeaponManager::MAX_PARTNERS);

    // The swords start on a row of their own; the cells before it that no partner takes stay null.
    std::vector<Node*> cells(static_cast<std::size_t>(rowsFor(partners.size())) * COLUMNS);
    for (std::size_t i = 0; i < partners.size(); ++i) {
        cells[i] = addPartner(static_cast<int>(i), partners[i].id, partners[i].locked);
    }
    // With 7 partners there are 10 cells by now, 7 to 9 of them null, so the first sword gets
    // index 10 and opens the third row.
    for (const int id : swords) {
        cells.push_back(grid_->add<Sprite>(format("WeaponList/sword_list_%02d.png", id)));
        addAttackPlate(cells.back(), WeaponType::Player, id);
    }

    // The last sword's height sets the pitch for all rows, those of the partners included.
    const float pitch = cells.back()->height() + 40;
    grid_->setInnerContainerSize({grid_->width() - 30, static_cast<float>(rowsFor(cells.size())) * pitch + 10});
    const Size inner = grid_->getInnerContainerSize();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        // Index 12 is column 2 of row 2. Since y grows upwards, the row's offset is taken from the
        // inner height, which must be set before this loop.
        const Vec2 cell{i % COLUMNS, i / COLUMNS};
        cells[i]->placeAt(Anchor::TopLeft, {inner.width / COLUMNS * cell.x + 10, inner.height - pitch * cell.y - 10});
    }
}

// The id picks the picture and the attack, while the index is the partner's place in the list when
// the grid was built. The click handler keeps that index, so a change in the list's order needs a
// new setupScrollView.
Node* WeaponList::addPartner(int index, int id, bool locked) {
    auto* button = grid_->add<SmartButton>(format("WeaponList/list_char_%02d.png", id));
    auto* mark =
        addSprite(button, "WeaponList/frame_partner_lock.png", Anchor::Center, button->getContentSize().center());
    mark->setVisible(locked);
    addAttackPlate(button, WeaponType::Partner, id);
    button->addClickEventListener([this, index, mark] { lockPartner(index, mark); });
    return button;
}

void WeaponList::lockPartner(int index, Node* lockMark) {
    WeaponManager& weapons = WeaponManager::getInstance();
    // A locked partner can be tapped whatever the lock count; only a new lock depends on
    // isPartnerLockEnabled. The mark is read back from the manager instead of being flipped here,
    // so it follows what really happened.
    if (weapons.isPartnerLocked(index) || weapons.isPartnerLockEnabled()) {
        weapons.lockPartner(index);
        lockMark->setVisible(weapons.isPartnerLocked(index));
    }
    updateLockCount();
}

void WeaponList::setAllButtonEnable(bool enabled) {
    setButtonsTouchable(this, enabled);
}

void WeaponList::close() {
    // Comes first so that no second tap starts another close in the 0.3 seconds (0.1 of delay, 0.2
    // of sliding) before the list is removed.
    setAllButtonEnable(false);
    opener_.release();
    shield_->vanish(0.2f);
    UIManager::getInstance().releaseWeaponList();
    playSfx(SOUND_SFX_UI_CLOSE);
    TutorialManager::getInstance().advanceIfWaiting(TutorialStep::WeaponListClosed);
    runAction(sequence(delay(0.1f), slideLeft(0.2f), removeSelf()));
}

}  // namespace quorravel
