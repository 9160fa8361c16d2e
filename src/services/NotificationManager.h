#pragma once

#include <string>

#include "engine/base/Singleton.h"

namespace quorravel {

/// Keeps the player's notification switch, and schedules local notifications while it is on.
class NotificationManager : public Singleton<NotificationManager> {
public:
    NotificationManager();

    void grantPermission();
    /// Returns the switch, which stays off when the system refuses.
    bool setNotifications(bool on);
    bool setNotification(bool on) { return setNotifications(on); }
    /// The switch. Finding the system's permission gone turns it off.
    bool getNotifications();
    bool getNotification() { return getNotifications(); }

    void scheduleNotification(const std::string& message, const std::string& detail, int minutes, int seconds,
                              bool flag = false, int number = 0);
    bool isNotificationScheduled(const std::string& id);
    std::string getScheduledNotifications();
    void cancelNotification(const std::string& id);
    void cancelAllNotifications();

private:
    void saveSwitch(bool on);

    bool on_;
};

}  // namespace quorravel
