#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "core/GameConstant.h"
#include "data/WeaponData.h"
#include "engine/base/Object.h"
#include "engine/base/Singleton.h"
#include "number/TrillionNumber.h"

namespace quorravel {

class BoardManager;
class BoardWeapon;
class Hero;

/// A sword or a partner that is only listed, not on the board.
struct WeaponEntry {
    int id = 0;
    /// Locked ones are not pushed out by newcomers.
    bool locked = false;

    bool operator==(const WeaponEntry&) const = default;
};

/// The hero's swords and partners: which kinds there are, which a reward gives, how hard they hit, and those that the
/// player holds. A new sword waits in a queue until the board takes it. The board reports its lists here, and they are
/// kept alive, since a save may read them after the stage is gone.
class WeaponManager : public Singleton<WeaponManager> {
public:
    static constexpr int MAX_WEAPONS = 100;
    static constexpr int MAX_PARTNERS = 12;
    /// What one level of the sword upgrade melts down.
    static constexpr int WEAPONS_PER_UPGRADE = 20;
    static constexpr int NO_WEAPON = -1;
    /// The sword that the hero sets out with, and that coins buy.
    static constexpr int PLAIN_SWORD = 0;

    using Weapons = std::vector<Ref<BoardWeapon>>;
    using Partners = std::vector<Ref<Hero>>;

    WeaponManager() { init(); }
    void init();
    void setGameMode(CurrentGameMode mode);
    bool checkIsCurrentGameMode(CurrentGameMode mode) const { return mode_ == mode; }
    void setUI(BoardManager* board);
    void releaseUI() { board_ = nullptr; }

    // The kinds, their draws and their strength (WeaponKinds.cpp).

    void unlockWeapon(WeaponType type, int id);
    void enableWeapon(WeaponType type, int id);
    bool isUnlocked(WeaponType type, int id) const { return record(type, id).unlocked; }
    bool isEnabled(WeaponType type, int id) const { return record(type, id).enabled; }
    PartnerClass getPartnerClass(int id) const { return record(WeaponType::Partner, id).partnerClass; }
    bool isClassWeaponEnabled(WeaponRare rarity) const { return !pool(WeaponType::Player, rarity).empty(); }
    bool isClassPartnerEnabled(WeaponRare rarity) const { return !pool(WeaponType::Partner, rarity).empty(); }
    /// Draws the kind of sword, or of partner, that a reward gives.
    int getPlayerWeaponID() const;
    int getPartnerWeaponID() const;

    TrillionNumber getAttack(WeaponType type, int id) const;
    float getCritical(WeaponType type, int id) const;
    float getEffect(WeaponType type, int id) const;
    std::int64_t getDurability() const;

    // Swords (WeaponManager.cpp).

    /// With `pickedUp` it counts towards the stage's result.
    void addWeapon(int id, bool pickedUp, bool locked = false);
    /// Picks up that many swords, each of a drawn kind.
    void addDrawnWeapons(int count);
    /// Takes the next sword off the queue; `NO_WEAPON` when there is none.
    int addWeaponToBoard();
    void useWeaponToUpgrade();
    /// The swords that an upgrade used while there was no board. They are reported once.
    int getWeaponNumberToReduce();
    void updateWeapon(const Weapons& onBoard);
    void updateWeaponDurability();
    Weapons getWeapon() const { return weapons_; }
    int getWeaponNumber() const { return weaponNumber_; }
    int getWeaponNumberToAdd() const { return static_cast<int>(queue_.size()); }
    /// The kinds of the swords held, the oldest first.
    std::vector<int> getWeaponList() const;
    bool isTheWeaponInList(const BoardWeapon* weapon) const;
    /// Saves, and takes the swords back from the board. The partners stay behind.
    void stageClear();

    // Partners. An index counts those on the board first, then those waiting to join (WeaponPartners.cpp).

    void updatePartner(const Partners& onBoard, const Partners& waiting);
    /// Lets the waiting partners join, in place of the oldest unlocked ones if there is no room.
    Partners getOnBoardPartnerAtResetWeapon();
    Partners getPartner() const { return partners_; }
    int getPartnerNumber() const { return static_cast<int>(partners_.size()); }
    int getPartnerNumberToAdd() const { return static_cast<int>(waitingPartners_.size()); }
    std::vector<WeaponEntry> getPartnerList() const;
    /// The partners for the board to rebuild. A single entry of `NO_WEAPON` stands for none.
    std::vector<WeaponEntry> getSavedPartner() const { return savedPartners_; }
    void finishLoadingPartner() { savedPartners_.clear(); }

    /// Locks or unlocks.
    void lockPartner(int index);
    bool isPartnerLocked(int index) const;
    int getPartnerLockedCount() const;
    /// Whether one more may be locked.
    bool isPartnerLockEnabled() const;

    // Saving (WeaponSave.cpp).

    void saveData();
    /// Only which kinds are enabled and unlocked.
    void saveKinds() const;
    void loadData();
    /// Drops every sword and partner. What was unlocked stays so.
    void resetData();

private:
    std::span<WeaponData> records(WeaponType type);
    std::span<const WeaponData> records(WeaponType type) const;
    /// A blank record for an id that the table does not have.
    const WeaponData& record(WeaponType type, int id) const;
    std::vector<int> pool(WeaponType type, WeaponRare rarity) const;
    int draw(WeaponType type) const;
    TrillionNumber getPartnerAttack(const WeaponData& partner) const;
    Hero* partnerAt(int index) const;
    std::vector<WeaponEntry> swordsToSave() const;
    std::vector<WeaponEntry> partnersToSave() const;

    CurrentGameMode mode_ = CurrentGameMode::None;
    Weak<BoardManager> board_;
    std::array<WeaponData, PLAYER_WEAPON_COUNT> playerRecords_;
    std::array<WeaponData, PARTNER_WEAPON_COUNT> partnerRecords_;

    int weaponNumber_ = 1;
    int weaponNumberToReduce_ = 0;
    std::deque<WeaponEntry> queue_;
    Weapons weapons_;
    Partners partners_;
    Partners waitingPartners_;
    std::vector<WeaponEntry> savedPartners_;
};

}  // namespace quorravel
