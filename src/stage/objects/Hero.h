#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace quorravel {

class BoardWeapon;
class Sprite;

/// A character at the bottom of the board: the player's hero, or a partner, who also owns one weapon. It only acts out
/// what the board tells it to, and says whether it is still busy.
class Hero : public Node {
public:
    static constexpr int PLAYER_ID = 0;

    /// A partner's weapon is put on the scene, so that it flies free of its owner.
    void setup(int id, Node* scene);

    int getPartnerID() const { return id_; }
    /// Null for the player's hero.
    BoardWeapon* getPartnerWeapon() const { return weapon_; }
    bool isWeaponCaught() const { return weaponCaught_; }
    /// Whether it is walking somewhere or being born.
    bool isRunningAction() const;

    void idle();
    /// The pose while the player aims.
    void throwIdle();
    /// Swings once, `pace` times as fast as usual.
    void throwWeapon(float pace);
    static float getThrowDuration(float pace);
    void partnerThrowWeapon(Vec2 force);
    void catchWeapon() { weaponCaught_ = true; }

    void walkTo(Vec2 target, float seconds);
    /// Walks off the top of the board after `wait` seconds, or marches on the spot for a moment.
    void winAnimationWalk(bool walkOut, float wait);
    /// Walks off the bottom of the screen and removes itself.
    void leave();
    void dead();
    /// A partner climbs out of the coffin; returns how many seconds that takes.
    float birth();
    void cleanSprite();

    void activateUnicornEffect();
    void closeUnicornEffect();

private:
    std::string picture(const std::string& pose) const;
    void strikePose(const std::string& pose);
    void startStepping(const std::string& facing);

    Sprite* sprite_ = nullptr;
    Sprite* unicornAura_ = nullptr;
    Ref<BoardWeapon> weapon_;
    int id_ = PLAYER_ID;
    bool weaponCaught_ = true;
};

}  // namespace quorravel
