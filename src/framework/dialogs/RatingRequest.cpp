#include "framework/dialogs/RatingRequest.h"

#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Button.h"
#include "framework/dialogs/PopDialog.h"

namespace framework {

namespace {
constexpr const char* kLayout = "ui/rateus.csb";
constexpr const char* kNotNow = "btn_notnow";
constexpr const char* kNotNowPicture = "content/rate/why.png";
constexpr float kNotNowScaleX = 0.98f;
constexpr float kNotNowScaleY = 0.85f;

// The first question's "not now" wears a picture of its own; a dialog that was already open gets it too.
void dressNotNow(PopDialog* dialog) {
    if (!dialog) return;
    auto* notNow = dialog->findViewByName<engine::ui::Button>(dialog->getRootNode(), kNotNow);
    if (!notNow) return;
    notNow->loadTextureNormal(kNotNowPicture);
    notNow->setScale(kNotNowScaleX, kNotNowScaleY);
}
}  // namespace

void RatingRequest::ask(engine::Node* asker, ParentFinder parent, engine::Node* origin, std::function<void()> agree) {
    engine::WeakPtr<engine::Node> weakAsker(asker);
    auto no = [weakAsker, parent, origin, agree] {
        if (auto alive = weakAsker.lock()) askAgain(alive.get(), parent, origin, agree);
    };
    dressNotNow(PopDialog::showInNode(parent(), "rate1", agree, origin, std::move(no), kLayout));
}

// The answering dialog is still the open one until its callback has returned, so the second question waits.
void RatingRequest::askAgain(engine::Node* asker, ParentFinder parent, engine::Node* origin,
                             std::function<void()> agree) {
    asker->runAction(engine::Sequence::create(engine::DelayTime::create(kAskAgainSeconds),
                                              engine::CallFunc::create([parent, origin, agree] {
                                                  PopDialog::showInNode(parent(), "rate2", agree, origin, {}, kLayout);
                                              })));
}

}  // namespace framework
