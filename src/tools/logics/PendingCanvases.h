#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "framework/helpers/FrameWorkHelper.h"
#include "scribble/Scribble.h"

namespace tools {

// The canvases a multi-part eraser wipes: the names of a braced list whose canvas some paint logic has made
// are adopted, the others wait for a later down.
template <typename Canvas>
class PendingCanvases {
public:
    using Finder = std::function<Canvas*(const std::string&)>;

    // True when the text was a braced list.
    bool expect(const std::string& list) { return framework::FrameWorkHelper::splitWithForm(list, pending_); }

    void adoptFound(const Finder& find) {
        for (auto name = pending_.size(); name-- > 0;) {
            ENGINE_LOG("bone name = %s", pending_[name].c_str());
            Canvas* canvas = find(pending_[name]);
            if (!canvas) continue;
            adopt(canvas);
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(name));
        }
    }

    void adopt(Canvas* canvas) {
        auto same = [canvas](const engine::Ptr<Canvas>& held) { return held.get() == canvas; };
        if (std::none_of(canvases_.begin(), canvases_.end(), same)) canvases_.emplace_back(canvas);
    }

    // A wipe begins: a non-solid dab at rate 1 has no alpha left, so the mask-erase blend clears what it passes
    // over.
    void armWipe(const std::string& brush) const {
        for (const auto& canvas : canvases_) {
            canvas->useBrush(brush, scribble::Scribble::MaskErase, 1.0f);
            canvas->setBrushSolid(false, 1.0f);
        }
    }

    void paint(const engine::Vec2& previous, const engine::Vec2& current) const {
        for (const auto& canvas : canvases_) canvas->paint(previous, current);
    }

    const std::vector<engine::Ptr<Canvas>>& canvases() const { return canvases_; }
    const std::vector<std::string>& pending() const { return pending_; }

private:
    std::vector<engine::Ptr<Canvas>> canvases_;
    std::vector<std::string> pending_;
};

}  // namespace tools
