/*
 * Tracks the swords held as they move between the queue and the board. `addWeapon` queues a sword,
 * the board takes it with `addWeaponToBoard` and reports what it holds through `updateWeapon`, and
 * `stageClear` puts the board's swords back into the queue. The board may be absent, so calls to
 * it are guarded and the queue and the pending reduction wait until asked for.
 */
#include "progression/WeaponManager.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "data/RecordAt.h"
#include "stage/BoardManager.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/Hero.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

void WeaponManager::setGameMode(CurrentGameMode mode) {
    // The new mode is set before loading, because `loadData` builds its keys from it. Loading
    // drops the lists in memory, so the old mode's must have been saved by then. Setting the same
    // mode again reloads nothing.
    if (std::exchange(mode_, mode) != mode) loadData();
}

void WeaponManager::setUI(BoardManager* board) {
    board_ = board;
}

void WeaponManager::addWeapon(int id, bool pickedUp, bool locked) {
    if (!hasRecord(playerRecords_, id)) return;
    GameManager& game = GameManager::getInstance();

    // At the maximum the sword is still taken: it will push out the oldest.
    if (weaponNumber_ < MAX_WEAPONS) ++weaponNumber_;
    queue_.push_back({id, locked});
    if (pickedUp) game.addStageGetWeapon(1);
    if (!isUnlocked(WeaponType::Player, id)) unlockWeapon(WeaponType::Player, id);
    // Tested after the count went up, so the hundredth sword already brings the message, as does
    // each one after it.
    if (weaponNumber_ >= MAX_WEAPONS) UIManager::getInstance().popMaximumMessage(MaximumKind::Weapons);

    // The board is told the length of the whole queue, not just of this addition. In any other
    // status the sword simply stays queued.
    if (board_ && game.getStatus() == GameStatus::WaitingForThrow) board_->addWeapon(getWeaponNumberToAdd());
    UIManager::getInstance().updateWeaponNumber();
}

void WeaponManager::addDrawnWeapons(int count) {
    for (int i = 0; i < count; ++i) addWeapon(getPlayerWeaponID(), true);
}

int WeaponManager::addWeaponToBoard() {
    if (queue_.empty()) return NO_WEAPON;
    const int id = queue_.front().id;
    queue_.pop_front();
    return id;
}

void WeaponManager::useWeaponToUpgrade() {
    weaponNumber_ -= WEAPONS_PER_UPGRADE;
    weaponNumberToReduce_ = WEAPONS_PER_UPGRADE;
    // Reading the number also sets it to 0, so a board that is present uses it up now. Without one
    // it stays until asked for.
    if (board_) board_->reduceWeapon(getWeaponNumberToReduce());
    UIManager::getInstance().updateWeaponNumber();
}

int WeaponManager::getWeaponNumberToReduce() {
    return std::exchange(weaponNumberToReduce_, 0);
}

void WeaponManager::updateWeapon(const Weapons& onBoard) {
    weapons_ = onBoard;
    weaponNumber_ = static_cast<int>(weapons_.size());
    for (BoardWeapon* weapon : weapons_) weapon->updateAttack();
    UIManager::getInstance().updateWeaponNumber();
}

void WeaponManager::updateWeaponDurability() {
    for (BoardWeapon* weapon : weapons_) weapon->addDurability();
    for (const Hero* partner : partners_) {
        if (BoardWeapon* weapon = partner->getPartnerWeapon()) weapon->addDurability();
    }
}

std::vector<int> WeaponManager::getWeaponList() const {
    std::vector<int> ids;
    for (const BoardWeapon* weapon : weapons_) ids.push_back(weapon->getWeaponId());
    // With 95 on the board and 10 queued, 95 + 10 - 100 = 5 of the oldest drop out. The clamp
    // gives 0 while there is room, and keeps a very long queue from erasing more than the board's
    // swords.
    const auto pushedOut = std::clamp(std::ssize(ids) + std::ssize(queue_) - MAX_WEAPONS, {}, std::ssize(ids));
    ids.erase(ids.begin(), ids.begin() + pushedOut);
    for (const WeaponEntry& entry : queue_) ids.push_back(entry.id);
    return ids;
}

bool WeaponManager::isTheWeaponInList(const BoardWeapon* weapon) const {
    return std::ranges::count(weapons_, weapon, &Ref<BoardWeapon>::get) > 0 ||
           std::ranges::any_of(partners_, [&](const Hero* partner) { return partner->getPartnerWeapon() == weapon; });
}

void WeaponManager::stageClear() {
    // Saving comes first, since it reads the lists emptied below. It also copies the party into
    // `savedPartners_`, which outlives them.
    saveData();
    for (; !weapons_.empty(); weapons_.pop_back()) {
        queue_.push_back({weapons_.back()->getWeaponId(), weapons_.back()->isPartnerLocked()});
    }
    partners_.clear();
    waitingPartners_.clear();
}

}  // namespace quorravel
