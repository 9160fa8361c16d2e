/*
 * Writes the swords and partners of the current mode as text, and rebuilds the lists from it. An
 * entry is its id and its lock flag joined by a bar, and commas part the entries: 3|1,5|0 is a
 * locked 3 and an unlocked 5. Saving merges what is on the board with what waits, and loading
 * feeds the swords through `addWeapon` and leaves the partners in `savedPartners_` for the board.
 */
#include <algorithm>

#include "progression/WeaponManager.h"
#include "save/RecordList.h"
#include "stage/objects/BoardWeapon.h"
#include "tutorial/TutorialManager.h"

namespace quorravel {

namespace {

// Each mode has its own swords and partners, but what has been unlocked is shared.
constexpr const char* SWORDS_KEY = "SAVE_GAME_PLAYER_WEAPON_LIST_KEY";
constexpr const char* PARTNERS_KEY = "SAVE_GAME_PARTNER_WEAPON_LIST_KEY";
constexpr const char* SWORD_KINDS_KEY = "SAVE_GAME_PLAYER_WEAPON_DATA_KEY";
constexpr const char* PARTNER_KINDS_KEY = "SAVE_GAME_PARTNER_WEAPON_DATA_KEY";

constexpr WeaponEntry NO_PARTNER{WeaponManager::NO_WEAPON};

// Id 0 is a valid sword but not a partner, and `NO_PARTNER` fails this test as well.
bool isPartner(const WeaponEntry& entry) {
    return entry.id >= 1 && entry.id < PARTNER_WEAPON_COUNT;
}

/// In a full list the newcomer takes the room of the oldest entry that is not locked.
void squeezeIn(std::vector<WeaponEntry>& list, const WeaponEntry& newcomer, int room) {
    const auto oldest = std::ranges::find(list, false, &WeaponEntry::locked);
    // The newcomer is added in any case, so a list made up of locked entries grows beyond `room`.
    if (std::ssize(list) >= room && oldest != list.end()) list.erase(oldest);
    list.push_back(newcomer);
}

void saveList(const std::string& key, const std::vector<WeaponEntry>& list) {
    std::vector<std::string> texts;
    for (const WeaponEntry& entry : list) texts.push_back(joinInts({entry.id, entry.locked}, "|"));
    DataManager::getInstance().saveData(key, joinTexts(texts, ","));
}

std::vector<WeaponEntry> loadList(const std::string& key) {
    std::vector<WeaponEntry> list;
    for (const std::string& text : splitText(DataManager::getInstance().loadData(key, ""), ",")) {
        const std::vector<int> numbers = splitInts(text, "|");
        // A text that does not begin with a number is skipped. An id alone, without a lock flag,
        // loads as unlocked.
        if (leadingInt(text)) list.push_back({numbers.front(), numbers.size() > 1 && numbers.back() != 0});
    }
    return list;
}

}  // namespace

std::vector<WeaponEntry> WeaponManager::swordsToSave() const {
    std::vector<WeaponEntry> list;
    for (const BoardWeapon* weapon : weapons_) list.push_back({weapon->getWeaponId(), weapon->isPartnerLocked()});
    // The board's swords are older than the queued ones, so they go in first and are the first to
    // give way.
    for (const WeaponEntry& entry : queue_) squeezeIn(list, entry, MAX_WEAPONS);
    return list;
}

std::vector<WeaponEntry> WeaponManager::partnersToSave() const {
    std::vector<WeaponEntry> list;
    for (const WeaponEntry& entry : getPartnerList()) {
        if (isPartner(entry)) squeezeIn(list, entry, MAX_PARTNERS);
    }
    // Between stages nobody is on the board, and the party is the one last saved.
    if (list.empty()) list = savedPartners_;
    // The list is never left empty: one entry with id -1 says that there are no partners.
    if (list.empty()) list = {NO_PARTNER};
    return list;
}

void WeaponManager::saveData() {
    // Stored in the member as well as written, so that a later save, when the partner lists are
    // empty, still finds the party.
    savedPartners_ = partnersToSave();
    saveList(modeKey(mode_, SWORDS_KEY), swordsToSave());
    saveList(modeKey(mode_, PARTNERS_KEY), savedPartners_);
    saveKinds();
}

void WeaponManager::saveKinds() const {
    DataManager::getInstance().saveData(SWORD_KINDS_KEY, recordListText(playerRecords_));
    DataManager::getInstance().saveData(PARTNER_KINDS_KEY, recordListText(partnerRecords_));
}

void WeaponManager::loadData() {
    resetData();
    // At the start of the tutorial everything stays as `resetData` left it, and the unlocked kinds
    // are not read either.
    if (TutorialManager::getInstance().isTutorialStarting()) return;

    for (const WeaponEntry& entry : loadList(modeKey(mode_, PARTNERS_KEY))) {
        // Entries past the twelfth are dropped, whether locked or not.
        if (isPartner(entry) && std::ssize(savedPartners_) < MAX_PARTNERS) savedPartners_.push_back(entry);
    }
    if (savedPartners_.empty()) savedPartners_ = {NO_PARTNER};
    // Passing false for `pickedUp` keeps reloaded swords out of the stage's result. `addWeapon`
    // also raises the sword count, which `resetData` has set to 0.
    for (const WeaponEntry& entry : loadList(modeKey(mode_, SWORDS_KEY))) addWeapon(entry.id, false, entry.locked);
    loadRecordList(SWORD_KINDS_KEY, playerRecords_);
    loadRecordList(PARTNER_KINDS_KEY, partnerRecords_);
}

void WeaponManager::resetData() {
    weaponNumber_ = weaponNumberToReduce_ = 0;
    queue_.clear();
    weapons_.clear();
    partners_.clear();
    waitingPartners_.clear();
    savedPartners_.clear();
}

}  // namespace quorravel
