/*
 * Wraps a function as an action, with or without the node as its argument; a clone holds its own
 * copy of the function.
 */
#include "engine/actions/CallFunc.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return makeAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const {
    return create(function_);
}

void CallFunc::update(float) {
    if (!function_) return;
    // The function may release this action and its node, so from here on the call relies on
    // locals, not on members.
    Ptr<Node> keep(target_);
    auto function = function_;
    function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return makeAutoreleased<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return create(function_);
}

void CallFuncN::update(float) {
    if (!function_) return;
    Ptr<Node> keep(target_);
    auto function = function_;
    // Takes the node from the local holder, which outlives the call.
    function(keep.get());
}

}  // namespace engine
