#include "engine/scene/Sprite.h"
#include "save/DataManager.h"
#include "services/CommonFunction.h"
#include "services/Fixtures.h"
#include "services/LocaleManager.h"
#include "services/NotificationManager.h"

namespace quorravel {
namespace {

using Locale = ServicesTest;
using Notifications = ServicesTest;
using StandIn = ServicesTest;

LocaleManager& locale() {
    return LocaleManager::getInstance();
}

NotificationManager& notifications() {
    return NotificationManager::getInstance();
}

TEST_F(Locale, FollowsTheDeviceUntilALanguageIsSaved) {
    const auto german = static_cast<LanguageType>(4);
    start("{}", german);
    EXPECT_EQ(locale().getLanguage(), LanguageType::English);
    EXPECT_FALSE(locale().setLanguage(german));
    EXPECT_EQ(locale().getLanguageString(), "English");
    EXPECT_TRUE(locale().setLanguage(LanguageType::SimplifiedChinese));
    EXPECT_FALSE(locale().isSpecified());

    start();
    EXPECT_TRUE(locale().isSpecified());
    EXPECT_EQ(locale().getLanguageString(), "简体中文");
    EXPECT_FALSE(locale().setLanguage(LanguageType::SimplifiedChinese));
    for (const auto& [country, name] : {std::pair{"JP", "日本"}, {"CN", "中国"}, {"jp", "其他地区"}}) {
        phone().setAnswer("getCountryCode", country);
        EXPECT_EQ(locale().getRegionString(), name);
    }

    DataManager::getInstance().saveData("KEY_LANGUAGE", 4);
    start();
    EXPECT_EQ(locale().getLanguage(), german);
    EXPECT_EQ(LocalizedString("TEXT_CANCEL"), "Cancel");
}

TEST_F(Locale, LookUpsFallBackWhereTheTableHasNoString) {
    sandbox.write("assets/localized_ja.json", R"({"WORD": "剣", "NUMBER": 1, "TREE": ["a", ["b", "c"]]})");
    sandbox.write("assets/localized_zh.json", "{");
    start(sandbox.bareOptions());
    locale().setLanguage(LanguageType::English);  // Its file is absent.
    EXPECT_EQ(LocalizedString("WORD"), "剣");
    EXPECT_EQ(LocalizedString("ABSENT"), "ABSENT");
    EXPECT_EQ(LocalizedString("NUMBER", "fallback"), "fallback");
    EXPECT_EQ(locale().getString("WORD", {3}, "-"), "剣");
    EXPECT_EQ(locale().getString("TREE", {1, 1}, "-"), "c");
    for (const std::vector<int>& indices : {std::vector{2}, {-1}, {1}, {0, 0}}) {
        EXPECT_EQ(locale().getString("TREE", indices, "-"), "-");
    }
    EXPECT_EQ(locale().getStringArraySize("TREE"), 2);
    EXPECT_FALSE(locale().getSprite("NUMBER"));

    locale().setLanguage(LanguageType::TraditionalChinese);
    EXPECT_EQ(LocalizedString("WORD"), "WORD");
}

TEST_F(Notifications, LostPermissionStopsSchedulingUntilSwitchedOnAgain) {
    const auto scheduleAndCancel = [] {
        notifications().scheduleNotification("hello", "", 9, 30);
        notifications().cancelNotification("id");
    };
    start();
    phone().setAnswer("checkNotificationPermission", false);
    EXPECT_FALSE(notifications().getNotifications());

    start();
    EXPECT_EQ(commandsOf(scheduleAndCancel), "cancelNotification(id)");
    EXPECT_EQ(notifications().getScheduledNotifications(),
              "NotificationManager: Notifications is OFF or no permission.");
    EXPECT_TRUE(notifications().setNotifications(true));
    EXPECT_EQ(commandsOf(scheduleAndCancel), "scheduleNotification(hello,,9,30,false,0) cancelNotification(id)");
    EXPECT_EQ(commandsOf([] { notifications().setNotifications(false); }),
              "unregisterNotification() cancelAllNotifications()");

    phone().setAnswer("registerNotification", false);
    EXPECT_FALSE(notifications().setNotifications(true));
}

TEST_F(StandIn, IsATabletOnWideScreensAndOpensMailThroughTheSystem) {
    for (const auto& [frame, tablet] :
         {std::pair{Size{1536, 2048}, true}, {{1080, 2340}, false}, {{640, 960}, false}}) {
        HeadlessOptions options = sandbox.options();
        options.engine.frameSize = frame;
        start(options);
        EXPECT_EQ(java().isTablet(), tablet) << frame.width;
    }
    java().showGameShareMail("help@maker.test", "a&cc=b", "c\nd");
    EXPECT_EQ(game->openedUrls, std::vector<std::string>{"mailto:help@maker.test?subject=a%26cc%3Db&body=c%0Ad"});
}

}  // namespace
}  // namespace quorravel
