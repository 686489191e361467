/*
 * Turns a CSV table into a filled tray. loadTools makes the tray and gives it its page hook, then
 * passes the rows one by one to addRow. That builds a tool, has the tool manager turn the named
 * effects and logic into the values the tool stores, puts the tool on its page and registers it.
 */
#include "tools/core/ToolTable.h"

#include "engine/core/StringConversions.h"
#include "framework/helpers/CSVParse.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolBean.h"
#include "tools/core/ToolManager.h"
#include "tools/core/ToolPageControl.h"

namespace tools {

namespace {

void addRow(const framework::CSVParse& table, unsigned row, ToolPageControl* tray, const ToolTableHooks& hooks) {
    auto cell = [&](const char* column) -> const std::string& { return table.getDatas(row, column); };
    Tool* tool = Tool::create(cell("defaultImg"), cell("selectImg"), cell("useImg"));
    if (!tool) return;
    tool->setToolTag(cell("tag"));
    tool->setDragPoint(engine::pointFromString(cell("dragPoint")));
    tool->setResponsePoint(engine::pointFromString(cell("responsePoint")));
    tool->setActionPoint(engine::pointFromString(cell("actionPoint")));

    ToolManager* manager = ToolManager::getInstance();
    tool->setDefaultState(manager->addDefaultEffect(cell("defaultEffect")));
    tool->setBeforeState(manager->addBeforeEffect(cell("beforeEffect")));
    tool->setUsingState(manager->addUsingEffect(cell("usingEffect")));
    tool->setAfterState(manager->addAfterEffect(cell("afterEffect")));
    tool->setClickState(manager->addClickEffect(cell("clickEffect")));
    tool->setLogicCode(manager->addLogic(cell("logic")));
    // The table counts pages from 1 and addTool from 0: a cell of 2 gives index 1, and a 0 gives
    // -1, which addTool raises to the first page.
    tray->addTool(tool, engine::intFromString(cell("page")) - 1);

    ToolBean bean;
    bean.operateNode = hooks.operateNode;
    bean.particle = cell("particle");
    bean.boneName = cell("boneName");
    bean.targetPath = cell("targetPath");
    bean.brushPath = cell("brushPath");
    bean.soundLoop = cell("soundLoop");
    bean.soundClick = cell("soundClick");
    tool->setLogicData(bean);

    // Registering runs the default effect, so states, page and logic data are set before it; the
    // hook comes last and gets a finished tool.
    manager->registerTool(tool);
    if (hooks.toolAdded) hooks.toolAdded(tool);
}

}  // namespace

ToolPageControl* loadTools(const std::string& csvPath, float height, float marginBottom, const ToolTableHooks& hooks) {
    ToolPageControl* tray = ToolPageControl::create(height);
    if (!tray) return nullptr;
    tray->setMarginBottom(marginBottom);
    tray->setPageChaneCallback(hooks.pageChange);
    engine::Ptr<framework::CSVParse> table = framework::CSVParse::create(csvPath);
    if (!table) return tray;
    // Row 0 holds the column names, so a table of four rows gives at most three tools.
    for (unsigned row = 1; row < table->getRows(); ++row) addRow(*table, row, tray, hooks);
    return tray;
}

}  // namespace tools
