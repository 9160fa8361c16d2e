#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "number/TrillionNumber.h"
#include "ui/menus/bars/RollingCount.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

class DigitLabel;
class SmartButton;
class SmartText;
class SpeedUpBtn;
class Sprite;

/// The bar across the top of the stage: the round, the diamonds and the coins, which count their way to each new value,
/// and the buttons for the pause, the missions, the settings and the speed-up.
class MenuBar : public Node {
public:
    /// The bar's menus open on `stage`.
    void setup(Node* stage);

    /// The player's coins, or diamonds, have changed by this much.
    void coinUpdate(const TrillionNumber& amount, bool added);
    void diamondUpdate(std::int64_t amount, bool added);
    void roundUpdate();

    void achievementDoneNoticeEnable(bool shown);
    void dailyMissionDoneNoticeEnable(bool shown);
    void allButtonEnabled(bool enabled);
    /// An invisible button over the diamonds, for the bottom bar to bind to the shop.
    Widget* getDiamondBtn() const;

    void callPauseMenu();
    void callConfigMenu();
    void callDailyAndAchievementMenu();
    /// The same, unless the bar's own button for it is switched off.
    void callDailyAndAchievementMenuByManager();

    void speedBtnEnabled(bool enabled);
    void speedUpTimeUpdate(int seconds);
    void startSpeedUp(int seconds);
    void stopSpeedUp();

private:
    void setupStatusBar();
    void setupHeader();
    void floatCoinChange(const TrillionNumber& amount, bool added);
    void coinUIUpdate();
    void diamondUIUpdate();

    Weak<Node> stage_;
    Sprite* header_ = nullptr;
    Sprite* achievementBadge_ = nullptr;
    Sprite* missionBadge_ = nullptr;
    SpeedUpBtn* speedUp_ = nullptr;
    RollingCount<TrillionNumber> coins_;
    RollingCount<std::int64_t> diamonds_;
    SmartText* coinText_ = nullptr;
    DigitLabel* diamondDigits_ = nullptr;
    DigitLabel* roundDigits_ = nullptr;
    SmartButton* configButton_ = nullptr;
    SmartButton* achievementButton_ = nullptr;
    SmartButton* diamondButton_ = nullptr;
    ButtonGroup buttons_;
};

}  // namespace quorravel
