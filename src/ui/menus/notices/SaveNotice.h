#pragma once

#include <functional>

#include "engine/storage/KeyValueStore.h"
#include "ui/menus/notices/Notices.h"

namespace quorravel {

class SmartText;

/// What the save tells the player: that saving fails, or which file was kept aside. It names the folder or the file,
/// wrapped inside the panel, where a path too long for it loses its middle; and stays until the player closes it.
class SaveNotice : public Notice {
public:
    /// `onClosed` is called as soon as the player closes it, before it has moved away.
    SaveNotice(const StoreNotice& notice, std::function<void()> onClosed);
    void close();

    SmartText* message() const { return message_; }
    SmartText* path() const { return path_; }

private:
    void fitTexts(const std::string& path);

    SmartText* message_;
    SmartText* path_;
    std::function<void()> onClosed_;
};

}  // namespace quorravel
