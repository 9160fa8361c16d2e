#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "data/XmlRes.h"

namespace quorravel {

/// How a producer improves and how its price climbs. The tuning has one such curve, and each producer its own.
struct TrillionCurve {
    std::array<int, 3> itemUpgradeBonus{};
    std::array<int, 3> itemUpgradeUnlockLevel{};
    std::array<int, 2> incCostLevel{};
    std::array<float, 2> incCostRatio{};
};

/// The tuning of one of the offline score's producers.
struct TrillionItemInfo : TrillionCurve {
    std::int64_t id = 0;
    std::int64_t produceAmount = 0;
    std::int64_t produceAmountLv10Bonus = 0;
    std::int64_t baseCost = 0;
    std::int64_t itemUpgradeCost = 0;
    std::optional<std::array<std::int64_t, 20>> customIncCost;

    /// Score a second.
    std::int64_t getProduceRate(int level) const;
    float getIncCostRatio(int level) const;
};

/// The tuning of the offline score.
class TrillionRes : public XmlRes, public TrillionCurve {
public:
    static constexpr int TAP_LEVELS = 6;
    static constexpr int PRODUCERS = 10;

    bool init() { return XmlRes::init("Trillion/trillion.xml"); }

    std::array<std::int64_t, TAP_LEVELS> tapScore{}, tapCost{}, tapUpgradeUnlockCount{}, tapProduceAmount{};
    std::int64_t baseProduceAmount = 0;
    /// In seconds, whatever their names say: the longest absence that counts, and the part of it that counts in full.
    int maxSleepHour = 0;
    int sleepFirstHour = 0;
    /// The rest of an absence is divided by this.
    int sleepRatio = 0;
    int feverSecond = 0;
    float feverRatio = 0;
    std::array<TrillionItemInfo, PRODUCERS> items;

private:
    void readData(const Element& data) override;
    void readCurve(const Element& element, TrillionCurve& curve);
    void readItem(const Element& element, TrillionItemInfo& item);
};

}  // namespace quorravel
