/*
 * Applies one-off changes to a node: step() ignores the frame time and sends progress 1 to
 * update(), where the subclasses do their work on target_, so startWithTarget() must have run
 * first.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionInstant::step(float) {
    update(1.0f);
}

// --- Show, Hide, ToggleVisibility ---------------------------------------------------------------

Show* Show::create() {
    return makeAutoreleased<Show>();
}
Show* Show::clone() const {
    return create();
}
// The reverse does not remember the earlier state: on a node that was already visible, Show
// followed by its reverse leaves it hidden.
ActionInstant* Show::reverse() const {
    return Hide::create();
}
void Show::update(float) {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return makeAutoreleased<Hide>();
}
Hide* Hide::clone() const {
    return create();
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}
void Hide::update(float) {
    target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return makeAutoreleased<ToggleVisibility>();
}
ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}
// Two toggles cancel out, so a toggle is its own reverse.
ToggleVisibility* ToggleVisibility::reverse() const {
    return create();
}
void ToggleVisibility::update(float) {
    target_->setVisible(!target_->isVisible());
}

// --- Place --------------------------------------------------------------------------------------

Place* Place::create(const Vec2& position) {
    return makeAutoreleased<Place>(position);
}

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

Place* Place::clone() const {
    return create(position_);
}
void Place::update(float) {
    target_->setPosition(position_);
}

// --- RemoveSelf ---------------------------------------------------------------------------------

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return makeAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const {
    return create(cleanup_);
}

void RemoveSelf::update(float) {
    // Leaving the parent may drop the last other reference to the node, and clean-up may stop this
    // action and clear target_. The local reference keeps the node alive until the call has
    // returned.
    Ptr<Node> keep(target_);
    keep->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
