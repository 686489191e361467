#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"

namespace engine {
class Event;
class Layer;
class Sprite;
class Touch;
}  // namespace engine

namespace widgets {

// A row of pages as wide as the strip with one of them on show, what the paged bars stand on: items spread evenly
// over a page, a dot a page, pages that follow a dragging finger up to half a page past either end and, on release,
// snap back or, after a tenth of the width, turn to the neighbour. The strip counts its pages from 0; the bars built
// on it name them to their callers in their own way. Alone, a touch inside the strip only turns the pages.
class PageStrip : public engine::LayerColor {
public:
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kDotGap = 20;
    static constexpr int kDotZ = 100;
    static constexpr int kSelectedDotTag = 1001;

    // y of the items' bottom edges, for the items added from now on.
    void setMarginBottom(float y) { marginBottom_ = y; }
    // Replaces the dots; a dot picture that cannot be loaded leaves the strip as it was.
    void setIndicate(const std::string& dotImage, const std::string& selectedDotImage);

    int getPageCount() const { return static_cast<int>(pages_.size()); }
    const std::vector<engine::Ptr<engine::Layer>>& getPages() const { return pages_; }
    const std::vector<engine::Ptr<engine::Sprite>>& getDots() const { return dots_; }
    bool isAutoScrolling() const { return autoScrolling_; }

    // A touch is taken when it begins inside the strip while the strip is on show.
    virtual bool maskTouchBegin(engine::Touch* touch, engine::Event* event);
    virtual void maskTouchMove(engine::Touch* touch, engine::Event* event);
    virtual void maskTouchEnd(engine::Touch* touch, engine::Event* event);

    virtual bool scrollPages(float dx);
    virtual void handleMoveLogic(engine::Touch* touch);
    virtual void handleReleaseLogic(engine::Touch* touch, bool turnAllowed);
    virtual void doLayout();

    void onEnter() override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               uint32_t parentFlags) override;
    void update(float dt) override;

protected:
    PageStrip();
    ~PageStrip() override;

    // A strip of the visible width whose listener swallows the touches it takes.
    bool initStrip(float height);

    // The new page's index.
    std::size_t addPage();
    // Onto an existing page, which then spreads its items evenly, each centred in a slot of its own.
    void placeOnPage(engine::Node* node, std::size_t page);

    // The current page within the pages there are; 0 without pages.
    int currentIndex() const;
    bool hasPage(long index) const { return index >= 0 && index < getPageCount(); }
    // The pages jump there at the next draw (clamped then); nobody is told.
    void showPage(long index);
    // A turn of kTurnSeconds; with notify, pageTurned hears of it at once.
    void snapToPage(long index, bool notify);
    // A turn of that length, after which `done` is called; at once for no length.
    void turnToPage(long index, float seconds, std::function<void()> done);
    // A page the strip turns to by a release, or by a snap that notifies; counted from 1.
    virtual void pageTurned(long page);

private:
    enum Direction { kLeftwards, kRightwards };

    void addDot();
    void selectDot(int page);
    void movePages(float dx);
    void startSnap(long index, float seconds);

    std::vector<engine::Ptr<engine::Layer>> pages_;
    // The ends as the last layout left them: pages added since are not in place yet.
    engine::WeakPtr<engine::Layer> firstPage_, lastPage_;
    // Set once an item goes onto a page of a strip of several; a strip of one page never moves.
    bool pageable_ = false;
    float marginBottom_ = 0;
    long currentPage_ = 0;
    bool layoutDirty_ = true;

    std::vector<engine::Ptr<engine::Sprite>> dots_;
    std::string dotImage_, selectedDotImage_;
    float dotWidth_ = 0, dotHeight_ = 0;
    bool indicatorOn_ = false;

    Direction dragDirection_ = kLeftwards;
    bool autoScrolling_ = false;
    float distanceLeft_ = 0;
    float speed_ = 0;
};

}  // namespace widgets
