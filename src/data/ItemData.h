#pragma once

#include <cstdint>
#include <string>

namespace quorravel {

inline constexpr int ITEM_COUNT = 40;

/// One of the gacha's items: a row of its table, and how often the player has drawn it.
struct ItemData {
    int id = 0;
    std::string name;
    std::int64_t level = 0;
    /// 0 or less: there is none.
    std::int64_t maxLevel = 0;
    float value = 0;
    float step = 0;
    bool owned = false;
    /// It takes two draws to gain a level.
    bool halfLevel = false;
    /// It is drawn only once.
    bool single = false;
    bool rare = false;
    bool maxed = false;

    void init(int itemId);
    void refreshLanguage();
    void upgrade();
    /// Another draw would add nothing.
    bool isComplete() const { return maxed || (owned && single); }
    std::string getSaveData() const;
    /// An empty text means a save from before the items shared one key.
    void load(const std::string& saved);

private:
    void stopAtMaxLevel();
};

}  // namespace quorravel
