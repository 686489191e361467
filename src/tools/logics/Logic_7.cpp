/*
 * Passes each down, move, end and click to the base class first and then sends the matching logic
 * event, changing no node itself.
 */
#include "tools/logics/Logic_7.h"

#include "engine/scene/Node.h"
#include "tools/core/LogicData.h"
#include "tools/core/ToolBean.h"

namespace tools {

void Logic_7::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    report(kLogicBeginEvent);
}

void Logic_7::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    report(kLogicMoveEvent);
}

void Logic_7::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    report(kLogicDoneEvent);
}

void Logic_7::touchClick(const engine::Vec2& point) {
    OperateLogic::touchClick(point);
    report(kLogicClickEvent);
}

void Logic_7::report(const char* event) {
    // Without a bean the event still goes out, with an empty bone name, so listeners must cope
    // with one.
    sendLogicEvent(event, bean_ ? bean_->boneName : "");
}

TOOLS_REGISTER(Logic_7)

}  // namespace tools
