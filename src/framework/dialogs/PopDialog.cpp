/*
 * Shows one modal dialog at a time and reports the answer as yes or no. showInNode builds it from
 * a layout, registers it in m_pPopDialog, adds it to the parent and has dialogShow start the
 * animation and pick the pictures. A button's name decides the answer: onButtonClick passes it to
 * dialogClose, which runs the callback and then removes the dialog through clearDialog.
 */
#include "framework/dialogs/PopDialog.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"

using engine::Node;
using engine::Ptr;
using engine::ui::ImageView;
using engine::ui::TouchEventType;

namespace framework {

// A plain pointer that owns nothing; the parent keeps the dialog alive, and the destructor clears
// this when the dialog dies.
PopDialog* PopDialog::m_pPopDialog = nullptr;

namespace {
// Counted from the start of "in"; after it the looping "standby" takes over the timeline.
constexpr float kStandbyDelay = 1.01f;
constexpr const char* kYesSound = "sound/ui/button_common.mp3";
constexpr const char* kNoSound = "sound/ui/button_common1.mp3";

const std::array<const char*, 5> kYesNames = {"btn_yes", "btn_leave", "btn_ok", "btn_like", "btn_one"};
const std::array<const char*, 5> kNoNames = {"btn_no", "btn_stay", "btn_cancel", "btn_notnow", "btn_dislike"};

// One row for each dialog name: the picture to load, the image widget that shows it, and the
// buttons to hide, written without their "btn_" prefix.
struct DialogLook {
    const char* name;
    const char* picture;
    const char* widget;
    std::vector<std::string> hiddenButtons;
};

const std::vector<DialogLook>& dialogLooks() {
    static const std::vector<DialogLook> looks = {
        {"title", "ui/studio_ui/popup/text2.png", "Image_1", {}},
        {"title1", "ui/studio_ui/popup/text1.png", "Image_1", {}},
        {"title2", "ui/studio_ui/popup/text3.png", "Image_1", {}},
        {"game1", "content/practice/ui/text1.png", "Image_1", {"like", "dislike"}},
        {"game2", "content/practice/ui/text2.png", "Image_1", {}},
        {"game3", "content/practice/ui/text3.png", "Image_1", {"like", "dislike"}},
        {"rate1", "content/rate/popup_box.png", "popup", {}},
        {"rate2", "content/rate/rateus2.png", "popup", {}},
    };
    return looks;
}

template <std::size_t N>
bool isOneOf(const std::string& name, const std::array<const char*, N>& names) {
    // Compares the text, as the left side of each comparison is a std::string, not a pointer.
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

PopDialog* PopDialog::showInNode(Node* parent, const std::string& name, std::function<void()> yes, Node* origin,
                                 std::function<void()> no, const std::string& layout) {
    // While a dialog is open, a new request gets that one back, and the name and callbacks passed
    // here are dropped.
    if (m_pPopDialog) return m_pPopDialog;
    if (!parent) return nullptr;
    PopDialog* dialog = create(layout, origin);
    if (!dialog) return nullptr;
    m_pPopDialog = dialog;
    parent->addChild(dialog, kDialogZ);
    dialog->setYesBtnCall(std::move(yes));
    dialog->setNoBtnCall(std::move(no));
    dialog->dialogShow(name);
    return dialog;
}

void PopDialog::clearDialog() {
    if (!m_pPopDialog) return;
    // Holds the dialog through its own removal. The pointer is cleared before that, so code run by
    // the removal already sees no open dialog.
    Ptr<PopDialog> closing(m_pPopDialog);
    m_pPopDialog = nullptr;
    closing->removeFromParent();
}

PopDialog* PopDialog::create(const std::string& layout, Node* origin) {
    auto* dialog = new PopDialog();
    if (dialog->init(layout, origin)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

// Destroyed with its parent, the dialog must not stay "open": every later dialog would be refused.
PopDialog::~PopDialog() {
    // Another dialog may have been registered since this one was cleared; its entry must stay.
    if (m_pPopDialog == this) m_pPopDialog = nullptr;
}

bool PopDialog::init(const std::string& layout, Node* origin) {
    if (!initWithCSBFile(layout.empty() ? kDefaultLayout : layout)) return false;
    if (origin) {
        // Takes the centre of the origin node into world space: for a node of 100 x 50 that is its
        // local point 50, 25.
        const engine::Size& size = origin->getContentSize();
        originPoint_ = origin->convertToWorldSpace({size.width / 2, size.height / 2});
    } else {
        originPoint_ = CMVisibleRect::getPosition(320, 480, Design, Design);
    }
    swallowTouches();
    return true;
}

// Claims every touch that reaches the dialog, wherever it falls, so nothing beneath reacts.
// Widgets drawn above the dialog node are asked first, which keeps its buttons working.
void PopDialog::swallowTouches() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PopDialog::dialogShow(const std::string& name) {
    if (engine::ui::Timeline* timeline = getTimeline()) {
        timeline->play("in", false);
        // The timeline may be gone when the delay ends, so the action holds it weakly and then
        // does nothing.
        engine::WeakPtr<engine::ui::Timeline> standby(timeline);
        runAction(
            engine::Sequence::create(engine::DelayTime::create(kStandbyDelay), engine::CallFunc::create([standby] {
                                         if (standby) standby->play("standby", true);
                                     })));
    }
    if (getRootNode()) showPictures(name);
}

// Hides text2 to text5 first, then applies the row for this name. An unknown name keeps the
// layout's own picture and buttons.
void PopDialog::showPictures(const std::string& name) {
    Node* root = getRootNode();
    for (int n = 2; n <= 5; ++n) {
        char textName[16];
        std::snprintf(textName, sizeof textName, "text%d", n);
        if (auto* text = findViewByName<ImageView>(root, textName)) text->setVisible(false);
    }
    const auto& looks = dialogLooks();
    auto look = std::find_if(looks.begin(), looks.end(), [&](const DialogLook& row) { return name == row.name; });
    if (look == looks.end()) return;
    if (auto* picture = findViewByName<ImageView>(root, look->widget)) picture->loadTexture(look->picture);
    setButtonVisibled(look->hiddenButtons);
}

// Turns "like" into "btn_like" and hides that button; names that aren't in the layout are skipped.
// It never shows a button again.
void PopDialog::setButtonVisibled(std::vector<std::string> names) {
    for (const std::string& name : names) {
        if (auto* button = findViewByName<engine::ui::Button>(getRootNode(), "btn_" + name)) button->setVisible(false);
    }
}

// The callback may switch scene, which clears this dialog mid-call: it and the callback live until it returns.
void PopDialog::dialogClose(bool yes) {
    Ptr<PopDialog> keep(this);
    std::function<void()> callback = yes ? yesCall_ : noCall_;
    if (callback) callback();
    // The callback may have called clearDialog and opened another dialog, which must not be closed
    // here. Without that clearDialog, showInNode inside the callback just returns this dialog.
    if (m_pPopDialog == this) clearDialog();
}

void PopDialog::onButtonClick(engine::Ref* sender, TouchEventType type) {
    // Began, Moved and Cancelled are ignored, so only a release inside the button counts as an
    // answer.
    if (type != TouchEventType::Ended) return;
    auto* widget = dynamic_cast<Node*>(sender);
    if (!widget) return;
    if (isOneOf(widget->getName(), kYesNames)) {
        dialogClose(true);
        // The dialog may be destroyed by now, so this line uses neither its members nor the
        // widget.
        CMAudioUtil::getInstance()->playEffect(kYesSound, false);
    } else if (isOneOf(widget->getName(), kNoNames)) {
        dialogClose(false);
        CMAudioUtil::getInstance()->playEffect(kNoSound, false);
    }
}

}  // namespace framework
