/*
 * Gives board objects their cells, their picture and their physics body. setupObject has to run
 * before attachBody, which passes on the kind it stores. A body is attached switched off, and
 * collides only once it is enabled.
 */
#include "stage/objects/BoardObject.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "stage/BoardPhysics.h"

namespace quorravel {
namespace {

constexpr int SLIDE_TAG = 1;

}  // namespace

void BoardObject::setupObject(ColisionType kind, BoardObjectPositionData cells, const std::string& picture) {
    kind_ = kind;
    cells_ = std::move(cells);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    sprite_ = add<Sprite>(picture);
    sprite_->placeAt(Anchor::Bottom, {getSize().width / 2, 0});
}

// Compares with the first and last entries only, so both lists must be filled, ascending and
// without gaps.
bool BoardObject::covers(BoardCell cell) const {
    return cell.row >= cells_.rows.front() && cell.row <= cells_.rows.back() && cell.column >= cells_.columns.front() &&
           cell.column <= cells_.columns.back();
}

// Changes the cells alone; the picture moves through slideTo.
void BoardObject::shiftRows(int rows) {
    for (int& row : cells_.rows) row += rows;
}

void BoardObject::slideTo(Vec2 position, float seconds) {
    // A new slide replaces the one under way, so two moves never pull at the object together.
    stopActionByTag(SLIDE_TAG);
    runAction(moveTo(seconds, position), SLIDE_TAG);
}

void BoardObject::attachBody(PhysicsBody* body) {
    makeTarget(*body, kind_, CollisionCategory::OBJECT);
    body->setEnabled(false);
    Node::setPhysicsBody(body);
}

void BoardObject::setCollisionEnable(bool enabled) {
    if (!getBody()) return;
    if (!enabled) getBody()->setCategoryBitmask(CollisionCategory::NONE);
    getBody()->setEnabled(enabled);
}

bool BoardObject::isCollisionEnable() const {
    return getBody() && getBody()->isEnabled();
}

// isSpent is asked when the delay is over, so an object spent in the meantime stays off.
void BoardObject::enableCollisionAfter(float seconds) {
    runAction(sequence(delay(seconds), call([this] { setCollisionEnable(!isSpent()); })));
}

void BoardObject::deleteContent() {
    Node::setPhysicsBody(nullptr);
    removeFromParent();
}

}  // namespace quorravel
