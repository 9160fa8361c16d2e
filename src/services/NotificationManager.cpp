/*
 * Puts local notifications behind one stored switch and passes the work to the Java side. Changes
 * go through saveSwitch(), which keeps on_ and the store in step. Scheduling depends on the
 * switch, while cancelling and lookups by id work with it off too.
 */
#include "services/NotificationManager.h"

#include "engine/storage/KeyValueStore.h"
#include "services/CommonFunction.h"

namespace quorravel {

namespace {
constexpr const char* KEY_NOTIF = "KEY_NOTIF";
}

NotificationManager::NotificationManager() : on_(store().getBool(KEY_NOTIF, true)) {}

void NotificationManager::grantPermission() {
    java().grantNotificationPermission();
}

bool NotificationManager::setNotifications(bool on) {
    // Registration is asked for only when turning on, and its answer is what gets saved.
    saveSwitch(on && java().registerNotification());
    if (!on) {
        java().unregisterNotification();
        cancelAllNotifications();
    }
    return on_;
}

bool NotificationManager::getNotifications() {
    // Saves only when the switch really changes, so repeated calls do not keep writing. A
    // permission that comes back does not turn it on again.
    if (!java().checkNotificationPermission() && on_) saveSwitch(false);
    return on_;
}

void NotificationManager::saveSwitch(bool on) {
    on_ = on;
    store().setBool(KEY_NOTIF, on);
    store().flush();
}

void NotificationManager::scheduleNotification(const std::string& message, const std::string& detail, int minutes,
                                               int seconds, bool flag, int number) {
    if (on_) java().scheduleNotification(message, detail, minutes, seconds, flag, number);
}

bool NotificationManager::isNotificationScheduled(const std::string& id) {
    return java().isNotificationScheduled(id);
}

std::string NotificationManager::getScheduledNotifications() {
    return on_ ? java().getScheduledNotifications() : "NotificationManager: Notifications is OFF or no permission.";
}

void NotificationManager::cancelNotification(const std::string& id) {
    java().cancelNotification(id);
}

void NotificationManager::cancelAllNotifications() {
    java().cancelAllNotifications();
}

}  // namespace quorravel
