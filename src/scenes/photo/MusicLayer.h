#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Ptr.h"
#include "framework/layers/StudioLayer.h"

namespace engine {
class ProgressTimer;
namespace ui {
class ImageView;
class ListView;
enum class ListViewEventType;
}  // namespace ui
}  // namespace engine

namespace widgets {
class MoveRectSprite;
}

namespace scenes {

// A music sheet of twenty numbered spots, four of them filled from the start. The other sixteen pieces wait,
// shuffled, in a scrolling list at the bottom: the player holds one for a moment to lift it, drags it onto its spot
// and lets go. Each piece that lands fills the spot with a sparkle and moves the bar on; when all twenty are filled
// the panel calls back, shrinks away and removes itself.
class MusicLayer : public framework::StudioLayer {
public:
    static constexpr int kPieces = 20;
    static constexpr int kFilledFromTheStart[] = {1, 2, 11, 12};
    static constexpr float kProgressPerPiece = 6.25f;
    static constexpr float kHoldToLift = 0.1f;
    static constexpr float kDropReach = 50;  // the drop box grows this much to the right and upwards
    static constexpr float kShrinkSeconds = 0.4f;
    static constexpr const char* kPiecePicture = "content/show/music/%d.png";
    static constexpr const char* kPlacedSound = "sound/show/microphone.mp3";

    static MusicLayer* create(const std::string& layout);
    static MusicLayer* createMusic(const std::string& layout, std::function<void()> finished);
    void setFinishCallfunc(std::function<void()> finished) { finished_ = std::move(finished); }

    virtual bool init(const std::string& layout);
    void initUI();
    void selectedItemEvent(engine::ui::ListView* sender, engine::ui::ListViewEventType type);
    void hintAnimation(int piece, bool show);
    bool isGameFinish() const;
    // The panel leaves the key to whoever is beneath it.
    bool onBackKeyDown() override { return false; }

    engine::ui::ListView* getPieceList() const { return pieceList_.get(); }
    engine::ProgressTimer* getProgressBar() const { return progressBar_.get(); }
    widgets::MoveRectSprite* getDragPicture() const { return dragPicture_.get(); }
    engine::ui::ImageView* getSpot(int piece) const;
    int getCurrentPiece() const { return currentPiece_; }
    bool isPlaced(int piece) const { return piece >= 1 && piece <= kPieces && placed_[piece - 1] > 0; }

protected:
    MusicLayer() = default;

private:
    void liftHeldPiece();
    void drop(int where);
    void place(int piece);

    std::function<void()> finished_;
    engine::Ptr<engine::ProgressTimer> progressBar_;
    engine::Ptr<engine::ui::ListView> pieceList_;
    engine::Ptr<widgets::MoveRectSprite> dragPicture_;
    int currentPiece_ = 0;
    long listIndex_ = 0;
    std::array<int, kPieces> placed_{};
    float progress_ = 0;
    bool hintShown_ = false;
};

}  // namespace scenes
