/*
 * Fills the offline score's tuning from XML and works out a producer's rate and price ratio at a
 * given level. One curve reader serves both the tuning as a whole and each producer, since both
 * derive from TrillionCurve. A missing number fails the load without stopping the reading, while a
 * missing producer ends it.
 */
#include "data/TrillionRes.h"

#include <tinyxml2.h>

namespace quorravel {

// Integer division grants the bonus once per ten full levels: level 25 with an amount of 3 and a
// bonus of 10 gives 75 + 20 = 95.
std::int64_t TrillionItemInfo::getProduceRate(int level) const {
    return level * produceAmount + level / 10 * produceAmountLv10Bonus;
}

// Each limit includes its own level, and levels past the last limit keep the last ratio. With
// limits 10 and 20, level 10 takes the first ratio and level 11 the second.
float TrillionItemInfo::getIncCostRatio(int level) const {
    for (std::size_t i = 0; i < incCostLevel.size(); ++i) {
        if (incCostLevel[i] >= level) return incCostRatio[i];
    }
    return incCostRatio.back();
}

void TrillionRes::readData(const Element& data) {
    readCurve(data, *this);
    getXMLlonglongArray(data, "TapScore", tapScore);
    getXMLlonglongArray(data, "TapCost", tapCost);
    getXMLlonglongArray(data, "TapUpgradeUnlockCount", tapUpgradeUnlockCount);
    getXMLlonglongArray(data, "TapProduceAmount", tapProduceAmount);
    baseProduceAmount = getXMLLongLongValue(data, "BaseProduceAmount");
    getXMLintArray(data, "MaxSleepHour", {&maxSleepHour, 1});
    getXMLintArray(data, "SleepFirstHour", {&sleepFirstHour, 1});
    getXMLintArray(data, "SleepRatio", {&sleepRatio, 1});
    getXMLintArray(data, "FeverSecond", {&feverSecond, 1});
    feverRatio = getXMLfloatValue(data, "FeverRatio");

    const Element* list = data.FirstChildElement("ItemArray");
    const Element* element = list ? list->FirstChildElement() : nullptr;
    // Producers are matched by position, not by tag or Id, and elements beyond the last one needed
    // are ignored.
    for (TrillionItemInfo& item : items) {
        if (!element) return failLoad();
        readItem(*element, item);
        element = element->NextSiblingElement();
    }
}

void TrillionRes::readCurve(const Element& element, TrillionCurve& curve) {
    getXMLintArray(element, "ItemUpgradeBonus", curve.itemUpgradeBonus);
    getXMLintArray(element, "ItemUpgradeUnlockLevel", curve.itemUpgradeUnlockLevel);
    getXMLintArray(element, "IncCostLevel", curve.incCostLevel);
    getXMLfloatArray(element, "IncCostRatio", curve.incCostRatio);
}

void TrillionRes::readItem(const Element& element, TrillionItemInfo& item) {
    item.id = getXMLLongLongValue(element, "Id");
    item.produceAmount = getXMLLongLongValue(element, "ProduceAmount");
    item.produceAmountLv10Bonus = getXMLLongLongValue(element, "ProduceAmountLv10Bonus");
    item.baseCost = getXMLLongLongValue(element, "BaseCost");
    item.itemUpgradeCost = getXMLLongLongValue(element, "ItemUpgradeCost");
    readCurve(element, item);
    // Tested first, because the array reader would fail the load over an absent element.
    if (element.FirstChildElement("CustomIncCost")) {
        getXMLlonglongArray(element, "CustomIncCost", item.customIncCost.emplace());
    }
}

}  // namespace quorravel
