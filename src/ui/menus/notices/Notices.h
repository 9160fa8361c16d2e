#pragma once

#include "engine/scene/Sprite.h"
#include "ui/widgets/ButtonGroup.h"

namespace quorravel {

class Shield;
class SmartButton;

/// A picture that explains something, over a shield that covers the screen wherever the picture moves.
class Notice : public Sprite {
protected:
    explicit Notice(const char* picture);

    /// Its buttons go dead, its shield fades, and then it leaves with `exit`.
    void leave(float shieldSeconds, const Action& exit);
    /// From the top edge of the screen to a little above its middle, and away again.
    static Action dropIn();
    void closeUpwards();

    Shield* shield_;
};

/// Endless mode is open.
class EndlessModeStageSelectNotice : public Notice {
public:
    EndlessModeStageSelectNotice();
    void close();
};

/// How partners are locked.
class PartnerLockingSystemNotice : public Notice {
public:
    PartnerLockingSystemNotice();
    void close() { closeUpwards(); }
};

/// How the polygon monsters behave.
class PolygonMonsterNotice : public Notice {
public:
    PolygonMonsterNotice();
    void closePop() { closeUpwards(); }
};

/// Asks before leaving the castle map for the title.
class GoBackTitleNotice : public Notice {
public:
    explicit GoBackTitleNotice(Widget* opener);
    void close(bool goBack);

private:
    Opener opener_;
};

/// Two pages of hints after the first game over.
class GameOverNotice : public Sprite {
public:
    GameOverNotice();
    void nextPage();
    void close();

private:
    SmartButton* okButton_;
};

}  // namespace quorravel
