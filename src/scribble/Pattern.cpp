#include "scribble/Pattern.h"

#include <atomic>
#include <new>
#include <thread>

#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scheduler.h"
#include "scribble/PatternLoadDelegate.h"
#include "scribble/ScribbleUtil.h"

namespace scribble {

namespace {
constexpr const char* kProgressKey = "loadPercent";

double seconds(int milliseconds) {
    return milliseconds / 1000.0;
}
}  // namespace

// What a worker owns while it labels: the pixels, moved out of the node, and what it reports. The engine
// thread reads only the atomics until `done`, after which the worker never touches the run again.
struct Pattern::Run {
    PixelGrid pixels;
    std::atomic<float> progress{0};
    std::atomic<bool> done{false};
    int fillCount = 0;

    void label(const std::vector<engine::Color4B>& colours) {
        fillCount = pixels.label(colours, [this](float share) { progress.store(share, std::memory_order_relaxed); });
        done.store(true, std::memory_order_release);
    }
};

Pattern::Pattern() = default;

Pattern* Pattern::create(const std::string& path) {
    return adopt(new (std::nothrow) Pattern(), path);
}

Pattern::~Pattern() {
    ENGINE_LOG("Pattern::~Pattern()");
}

bool Pattern::init(const std::string& path) {
    if (!BoundaryFillNode::init(path)) return false;
    schedule([this](float dt) { loadPercent(dt); }, kProgressKey);
    return true;
}

const std::vector<engine::Color4B>& Pattern::palette() {
    // Never destroyed: a detached worker may still be reading it while the program exits.
    static const auto* colours = [] {
        auto* list = new std::vector<engine::Color4B>();
        for (int b = _patternStartColor.b; b <= _patternEndColor.b; b += _patternColorStep) {
            for (int g = _patternStartColor.g; g <= _patternEndColor.g; g += _patternColorStep) {
                for (int r = _patternStartColor.r; r <= _patternEndColor.r; r += _patternColorStep) {
                    list->push_back({static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255});
                }
            }
        }
        return list;
    }();
    return *colours;
}

void Pattern::fillPatternAsync() {
    if (run_) {
        ENGINE_WARN("Pattern: labelling is already running");
        return;
    }
    async_ = true;
    logStart();
    auto run = std::make_shared<Run>();
    run->pixels = std::move(pixels());
    pixels() = PixelGrid();
    run_ = run;
    std::thread([run, &colours = palette()] { run->label(colours); }).detach();
    // Polled from a timer of the run's own rather than the node's, so that it goes on off stage and after a
    // clean-up, and holding the node, which must outlive its worker's result.
    engine::Ptr<Pattern> self(this);
    getScheduler()->scheduleUpdate(
        [self, run](float) {
            if (!run->done.load(std::memory_order_acquire)) return;
            self->getScheduler()->unscheduleUpdate(run.get());
            self->takeBack(*run);
            self->refreshPatternData();
        },
        run.get(), 0, false);
}

void Pattern::takeBack(Run& run) {
    pixels() = std::move(run.pixels);
    fillCount_ = run.fillCount;
    progress_ = run.progress.load(std::memory_order_relaxed);
    run_ = nullptr;
    logEnd();
}

void Pattern::logEnd() const {
    int now = ScribbleUtil::getInstance()->getCurrentTimeByMicroseconds();
    ENGINE_LOG("pre fill number %d", fillCount_);
    ENGINE_LOG("middle     %ld %ld", static_cast<long>(now), static_cast<long>(seconds(now)));
}

void Pattern::logStart() const {
    int now = ScribbleUtil::getInstance()->getCurrentTimeByMicroseconds();
    ENGINE_LOG("start      %ld %ld", static_cast<long>(now), static_cast<long>(seconds(now)));
}

void Pattern::fillPattern() {
    if (run_) return;
    logStart();
    fillCount_ = pixels().label(palette(), [this](float share) { progress_ = share; });
    logEnd();
    engine::Ptr<Pattern> self(this);
    getScheduler()->performInNextUpdate([self] { self->refreshPatternData(); });
}

engine::Image* Pattern::getPatternImage() const {
    if (pixels().empty()) return nullptr;
    engine::Image* image = engine::Image::create();
    if (!image->initWithRawData(pixels().bytes(), pixels().byteCount(), pixels().width(), pixels().height())) {
        return nullptr;
    }
    return image;
}

bool Pattern::savePattern(const std::string& path) const {
    engine::Image* image = getPatternImage();
    return image && image->saveToFile(path, true);
}

void Pattern::loadPercent(float) {
    if (run_) progress_ = run_->progress.load(std::memory_order_relaxed);
    if (delegate_) delegate_->loadPercent(this, progress_);
}

void Pattern::refreshPatternData() {
    updateImage();
    if (delegate_) delegate_->loadEnded(this);
}

}  // namespace scribble
