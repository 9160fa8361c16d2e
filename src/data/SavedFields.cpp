/*
 * Turns a saved record, or the separate keys that came before it, into a list of numbers that
 * callers index by position.
 */
#include "data/SavedFields.h"

#include "engine/base/Format.h"
#include "save/DataManager.h"
#include "save/SaveText.h"

namespace quorravel {

std::vector<std::int64_t> savedFields(const std::string& saved, int id, std::initializer_list<OlderKey> olderKeys,
                                      CurrentGameMode mode) {
    std::vector<std::int64_t> fields;
    if (saved.empty()) {
        for (const OlderKey& key : olderKeys) {
            fields.push_back(DataManager::getInstance().loadData(modeKey(mode, format(key.pattern, id)), key.fallback));
        }
        return fields;
    }
    // A field that is no number counts as 0 and keeps its place, so the fields after it do not
    // shift.
    for (const std::string& field : splitText(saved, ",")) fields.push_back(leadingInt64(field).value_or(0));
    if (fields.size() < olderKeys.size()) fields.clear();
    return fields;
}

}  // namespace quorravel
