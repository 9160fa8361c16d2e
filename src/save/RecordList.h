#pragma once

#include <string>
#include <vector>

#include "save/DataManager.h"
#include "save/SaveText.h"

// A manager saves all its records of one kind under one key, with a ";" after each.

namespace quorravel {

template <class Records>
std::string recordListText(const Records& records) {
    std::string text;
    for (const auto& record : records) text += record.getSaveData() + ';';
    return text;
}

/// Calls each record's `load` with the arguments and then its own saved text, which is empty when it has none.
template <class Records, class... Args>
void loadRecordList(const std::string& key, Records&& records, Args... args) {
    std::vector<std::string> texts = splitText(DataManager::getInstance().loadData(key, ""), ";");
    texts.resize(records.size());
    for (std::size_t i = 0; i < texts.size(); ++i) records[i].load(args..., texts[i]);
}

}  // namespace quorravel
