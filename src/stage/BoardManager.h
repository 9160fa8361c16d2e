#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/GameConstant.h"
#include "engine/scene/Node.h"
#include "stage/BoardRecords.h"

namespace quorravel {

class BoardBuff;
class BoardObject;
class BoardWeapon;
class GameScene;
class GolemWall;
class Hero;
class MapManager;
class Monster;
class StageObject;
struct SavedRound;

/// One stage's board: the hero with the swords and partners, everything that moves down the rows, and the walls round
/// them. It plays the throw, decides what each contact does and runs the round that follows.
///
/// The objects are children of the scene, which draws them in its own order; the board only lists them. A cell is
/// occupied while a listed object covers it. Each group of operations below has a source file of its own.
class BoardManager : public Node {
public:
    static constexpr int MAX_WEAPONS = 100;
    static constexpr int MAX_PARTNERS = 12;

    template <class T>
    using List = std::vector<Ref<T>>;

    // Building and looking (BoardManager.cpp).

    /// Builds the board on the scene, with the saved battle or a first round on it.
    void setup(GameScene* scene);
    /// Puts the ceiling at this height.
    void setBouns(float height);
    /// The lower left corner of a cell.
    Vec2 getBlockPosition(int row, int column) const;
    /// The empty cells from this row up to the top one, row by row.
    std::vector<BoardCell> getFreeCells(int firstRow) const;

    /// Dead, collected and destroyed objects stay listed until the next move.
    const List<Monster>& getMonsters() const { return monsters_; }
    const List<Monster>& getBosses() const { return bosses_; }
    const List<BoardBuff>& getBoxes() const { return boxes_; }
    const List<StageObject>& getStageObjects() const { return stageObjects_; }
    /// The hero's swords, oldest first.
    const List<BoardWeapon>& getWeapons() const { return weapons_; }
    const List<Hero>& getPartners() const { return partners_; }
    Hero* getHero() const { return hero_; }
    MapManager* getMap() const { return map_; }
    /// Where the hero's swords leave from.
    Vec2 getThrowStart() const { return heroStart_; }
    float getCeiling() const { return ceiling_; }
    bool isGameOver() const { return gameOver_; }
    bool isStageCleared() const { return stageCleared_; }

    // The throw (BoardThrow.cpp).

    void throwReady();
    void throwReadyCancel();
    /// Launches the swords one after another, then the partners' weapons. No direction at all means straight up.
    void throwWeapon(Vec2 direction);
    bool isThrowingWeapon() const { return heroLaunching_ || partnersLaunching_; }
    /// Keeps the flying weapons on the board, and tells whether the throw is over. To be called every frame.
    bool checkRest(float seconds);
    /// Ends the throw early.
    void breakWeapons();

    // Swords and partners (BoardParty.cpp).

    /// Takes swords from the queue of `WeaponManager`.
    void addWeapon(int count);
    /// Takes away the oldest swords.
    void reduceWeapon(int count);
    /// The partner joins the others at the next round.
    void addPartner(Hero* partner);
    Vec2 getPartnerEmptySpace() const;

    // Contacts (BoardContacts.cpp) and items (BoardItems.cpp).

    /// Whether a weapon that has just touched another body rebounds from it.
    bool collisionPreDetection(PhysicsBody& weaponBody, PhysicsBody& other, ColisionType kind);
    /// What the rebound does.
    void collisionPostDetection(PhysicsBody& weaponBody, PhysicsBody& other, ColisionType kind, Vec2 point);
    void shaking();
    void itemHit(BuffType type, BoardBuff& box);
    void itemBoxHit(BoardBuff& box);

    // Obstacles (BoardEffects.cpp) and summons (BoardSummons.cpp).

    /// `forced` is for a blast or the round's move, as opposed to a weapon.
    void stageObjectEffectCheck(StageObject& object, bool forced);
    void summonSkillActivate(SummonKind kind);
    void summonSkillDeActivate(SummonKind kind);

    // The round (BoardRound.cpp) and the ways in which a battle ends (BoardEndings.cpp).

    void nextRound();
    void boardObjectRound();
    void boardObjectMove();
    /// The round's end: the board waits for the next throw, unless the game is over.
    void resetWeapon();
    bool isAllMonsterDead() const;
    void roundEndWalkAnimation(bool win);
    bool checkGameOver();
    void continueBoard();
    void resetBoard();
    /// Empties the board; the party walks off once the boss has taken `bossSeconds` to die.
    void stageClear(float bossSeconds);

    // New objects (BoardSpawn.cpp).

    void spawnBoardObject();
    /// Each puts at most one object on the top row, and returns what is left of the budget of cells.
    int spawnMonster(int budget);
    int spawnMidBoss(int budget);
    /// `BuffType::None` has the type drawn.
    int spawnBuff(int budget, BuffType type = BuffType::None);
    int spawnStageObject(int budget);
    /// Each lists a new object and stands it on its cells, with its collisions still off. A boss looks after its own.
    Monster* placeMonster(const MonsterData& data);
    BoardBuff* placeBox(const BuffData& data);
    StageObject* placeStageObject(const StageObjectData& data);

    // The saved battle (BoardSave.cpp).

    /// A battle saved in the middle of a round is saved with what the round still had to do, and loaded as that round
    /// would have ended.
    void saveBoard();
    void loadBoard();
    void loadPartner();
    void sortMonsterVector();

private:
    static constexpr float MOVE_SECONDS = 0.2f;
    static constexpr float REST_SECONDS = 2;
    /// Boxes and obstacles leave the board below this row.
    static constexpr int LOWEST_ITEM_ROW = 2;

    void createMap();
    void addBounds();
    void addBound(Vec2 position, PhysicsBody* body, ColisionType kind);
    Vec2 placeOf(const BoardObject& object) const;
    /// The round's state is kept by `GameManager`, where the rest of the game asks for it.
    void setRoundState(GameStatus state);
    bool isEndless() const { return gameMode_ == CurrentGameMode::Endless; }

    void playerWeaponThrowBegin(std::deque<Ref<BoardWeapon>>& waiting, Vec2 force, float pace, float speed);
    void partnerThrowWeapon(Vec2 force);
    void partnerWeaponThrowBegin(std::deque<Ref<Hero>>& waiting, Vec2 force);
    void stopLaunching();
    void endBoundPostCollision(BoardWeapon& weapon);
    void checkThrowFinish(float x);
    void heroGetWeapon(float x);
    void partnerCatchWeapon(const BoardWeapon& weapon, float x);
    void holdInside(BoardWeapon& weapon);
    bool isEverythingBack() const;

    void createSword(int id);
    /// The hero's swords and the partners' weapons.
    std::vector<BoardWeapon*> allWeapons() const;
    Vec2 partnerPlace(int index) const;
    void sortOutPartners();
    void resetParty();
    void resetPartner(Hero& partner, int index);
    /// Empties both lists of partners.
    List<Hero> takePartners();

    bool buffPreCollision(BoardBuff& box);
    bool golemWallPreCollision(BoardWeapon& weapon);
    void monsterPostCollision(BoardWeapon& weapon, Monster& monster);
    void buffPostCollision(BoardWeapon& weapon, BoardBuff& coffin);
    void wallPostCollision(BoardWeapon& weapon, Vec2 point);
    void golemWallPostCollision(BoardWeapon& weapon, GolemWall& wall);
    void stageObjectPostCollision(BoardWeapon& weapon, StageObject& object);
    void monsterKilled(Monster& monster);
    void bossKilled(Monster& boss);
    void breakCoffin(BoardBuff& coffin);
    void freePartner(Vec2 position);
    void revealItem(BoardBuff& item, float wait);

    void releaseSurprise(StageObject& object);
    void hatchNest(StageObject& nest);
    void explode(StageObject& bomb);

    void summonCarbuncle();
    void summonGolem();
    void summonPhoenix();
    void endPhoenix();

    /// Takes up a round that the save caught under way, once the battle shows. `fallen` are bosses that the phoenix had
    /// struck dead and not yet counted.
    void resumeRound(const SavedRound& round, const List<Monster>& fallen);
    void finishRound(GameStatus state, const List<Monster>& fallen);

    /// The move, as the callback of a pop-up that it has to wait for.
    std::function<void()> moveLater();
    bool announceBoss();
    void moveItem(BoardObject& item);
    void moveStageObjects();
    void moveMonsters();
    void forgetBoss();
    void takeTutorialTurn();
    void updateEndLine();
    void gameOverSetting();
    void pushBackBosses();
    /// Deletes the boxes, obstacles and weapons, and hands over the partners, who are no longer listed.
    List<Hero> clearAllButMonsters();

    bool isBossDue() const;
    int spawnBosses(int budget);
    void spawnAtRandom(int budget);
    int spawnMonsterOn(const std::vector<BoardCell>& choices, BoardObjectSizeType size, int budget);
    /// A monster of the stage; null when the stage has none of that size.
    Monster* placeRandomMonster(BoardCell cell, BoardObjectSizeType size);
    void place(BoardObject& object);
    /// Has a placed object arrive from the row above, with its collisions on.
    void slideIn(BoardObject& object);
    void enlistBoss(Monster& boss);
    /// Hides a boss that reaches above the board, and shows one that does not.
    void presentBoss(Monster& boss);

    GameScene* scene_ = nullptr;
    MapManager* map_ = nullptr;
    Hero* hero_ = nullptr;
    CurrentGameMode gameMode_ = CurrentGameMode::None;

    List<BoardWeapon> weapons_;
    List<Hero> partners_;
    /// Freed during this throw.
    List<Hero> newPartners_;
    List<Monster> monsters_;
    List<Monster> bosses_;
    List<BoardBuff> boxes_;
    List<StageObject> stageObjects_;

    Vec2 heroStart_;
    /// The faces of the walls.
    float left_ = 0;
    float right_ = 0;
    float ceiling_ = 0;
    float restTimer_ = REST_SECONDS;

    /// The first round has been laid out.
    bool ready_ = false;
    bool gameOver_ = false;
    bool stageCleared_ = false;
    bool heroLaunching_ = false;
    bool partnersLaunching_ = false;
    bool firstWeaponBack_ = false;
    bool speedLimitRaised_ = false;
    bool shaking_ = false;
    /// From the boss's arrival above the board until the move that clears it away.
    bool bossSpawned_ = false;
    bool bossCutInShown_ = false;
    /// Since the board last moved. A round earns its all-kill only by a kill.
    bool monsterKilled_ = false;
};

}  // namespace quorravel
