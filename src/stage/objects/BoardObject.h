#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "stage/BoardRecords.h"

namespace quorravel {

class Sprite;

/// What monsters, item boxes and obstacles share: they cover a square of cells, move down a row each round, and have
/// a picture and a static body that only weapons meet. The position is the square's lower left corner.
class BoardObject : public Node {
public:
    const BoardObjectPositionData& getPositionData() const { return cells_; }
    BoardObjectSizeType getObjectSizeType() const { return cells_.sizeType; }
    /// The rows and the columns that it covers.
    const std::vector<int>& getRowSize() const { return cells_.rows; }
    const std::vector<int>& getColumnSize() const { return cells_.columns; }
    /// Its lower left cell.
    BoardCell getCell() const { return {cells_.rows.front(), cells_.columns.front()}; }
    int getHighestRow() const { return cells_.rows.back(); }
    bool covers(BoardCell cell) const;
    Size getSize() const { return CELL_SIZE * static_cast<float>(toInt(cells_.sizeType)); }
    Vec2 getCenter() const { return getPosition() + getSize().center(); }

    /// These two change the rows; `slideTo` makes the picture follow.
    void moveDown() { shiftRows(-1); }
    void moveBack() { shiftRows(3); }
    void slideTo(Vec2 position, float seconds);

    /// Gives it its body, switched off.
    virtual void setPhysicsBody() = 0;
    PhysicsBody* getBody() const { return getPhysicsBody(); }
    /// Switching off is for good, except for a monster.
    virtual void setCollisionEnable(bool enabled);
    bool isCollisionEnable() const;
    void enableCollisionAfter(float seconds);
    /// Dead, collected or destroyed: it waits only to be cleared away.
    bool isSpent() const { return spent_; }

    /// Takes it off the scene.
    virtual void deleteContent();

protected:
    void setupObject(ColisionType kind, BoardObjectPositionData cells, const std::string& picture);
    void attachBody(PhysicsBody* body);
    void markSpent() { spent_ = true; }
    Sprite* sprite() const { return sprite_; }

private:
    void shiftRows(int rows);

    BoardObjectPositionData cells_;
    ColisionType kind_ = ColisionType::Monster;
    Sprite* sprite_ = nullptr;
    bool spent_ = false;
};

/// Takes the objects that fit a condition off the scene and out of their list.
template <class T, class Condition>
void deleteIf(std::vector<Ref<T>>& objects, Condition condition) {
    std::erase_if(objects, [&](const Ref<T>& object) {
        if (!condition(*object)) return false;
        object->deleteContent();
        return true;
    });
}

template <class T>
void deleteAll(std::vector<Ref<T>>& objects) {
    for (T* object : objects) object->deleteContent();
    objects.clear();
}

}  // namespace quorravel
