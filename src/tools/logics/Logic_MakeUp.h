#pragma once

#include "tools/core/OperateLogic.h"

namespace tools {

// A logic that paints with a colour the player picks by index; the make-up screens hand every such tool the
// index picked in their grid. It only keeps the index: its heirs paint.
class Logic_MakeUp : public OperateLogic {
    TOOLS_RUNTIME(Logic_MakeUp)

    virtual void updateIndex(long index) { index_ = index; }
    long getIndex() const { return index_; }

protected:
    long index_ = 1;
};

}  // namespace tools
