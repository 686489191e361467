#include "Monkey.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "LabApplication.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "framework/layers/CFLayer.h"
#include "navigation/RouteTable.h"
#include "navigation/SceneEnterController.h"
#include "platform/ads/BannerAdsJNI.h"
#include "platform/ads/InterstitialAdsJNI.h"
#include "platform/ads/NativeBannerAdsJNI.h"
#include "platform/moregames/MoreGamesJNI.h"
#include "platform/permissions/RuntimePermissionManager.h"
#include "platform/system/InGameOverlay.h"
#include "platform/system/SystemFunctionJNI.h"
#include "platform/system/SystemOverlay.h"
#include "support/Player.h"
#include "support/RunWatch.h"
#include "support/TempFolder.h"

namespace lab {

using Phase = support::Player::Phase;

namespace {
constexpr int kFrameRate = 60;
// Wall time one frame may take, the sanitizers' slowness and building a scene included, before it is a hang.
constexpr auto kLongestFrame = std::chrono::seconds(30);
// Game time a change of scene may take before it is one that never lands.
constexpr float kLongestChange = 20;
// Game time a scene has, once on stage, to stop the looped sounds of the one it replaced.
constexpr float kLoopsStopWithin = 1;
// Once the events are spent: this many tries to lead on, each a tap on a button or the back key, then a wait.
constexpr int kTriesToLeadOn = 80;
constexpr float kTryWait = 1.2f;
constexpr std::size_t kRecentShown = 12;
// Events the whole game plays between two hand-overs: at least the first, at most both together.
constexpr int kHandOverLeast = 200;
constexpr int kHandOverSpread = 600;
constexpr unsigned kPermissionCode = 1;

std::string typeName(const void* object, const std::type_info& type) {
    if (!object) return "nothing";
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string readable = status == 0 && name ? name : type.name();
    std::free(name);
    return readable;
}

std::string sceneName(engine::Scene* scene) {
    if (!scene) return "a change of scene";
    // A screen is a layer on an unnamed scene; the first layer of the game's own is what the player sees.
    for (const auto& child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<framework::CFLayer*>(child.get())) return typeName(layer, typeid(*layer));
    }
    return typeName(scene, typeid(*scene));
}

bool showing(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool holdsAGameScreen(engine::Node* node) {
    if (dynamic_cast<framework::CFLayer*>(node)) return true;
    for (const auto& child : node->getChildren()) {
        if (holdsAGameScreen(child.get())) return true;
    }
    return false;
}

void answerPermission(bool granted) {
    auto callback = platform::RuntimePermissionManager::getInstance()->resultCallback;
    if (callback) callback(kPermissionCode, granted);
}

void showOverlay(platform::OverlayKind kind, const char* text) {
    platform::SystemOverlay::current()->show(kind, text, {});
}

bool closesACard(engine::Node* node) {
    for (engine::Node* above = node->getParent(); above; above = above->getParent()) {
        if (auto* card = dynamic_cast<platform::InGameOverlay*>(above)) return card->getCloseButton() == node;
    }
    return false;
}

unsigned long long fold(unsigned long long trace, const std::string& text) {
    for (unsigned char c : text) trace = (trace ^ c) * 1099511628211ULL;
    return trace;
}
}  // namespace

// Ends the process when the engine thread has been inside one frame for too long: a frame that never ends can
// report nothing itself.
class Watchdog {
public:
    explicit Watchdog(unsigned long long seed) : seed_(seed), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void beat(const std::string& event) {
        std::lock_guard<std::mutex> lock(mutex_);
        lastBeat_ = std::chrono::steady_clock::now();
        event_ = event;
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            wake_.wait_for(lock, std::chrono::milliseconds(250));
            if (stopping_ || std::chrono::steady_clock::now() - lastBeat_ < kLongestFrame) continue;
            std::fprintf(stderr, "makeover-lab: monkey seed %llu: hang: a frame has run for %lld s, in %s\n", seed_,
                         static_cast<long long>(kLongestFrame.count()), event_.c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    unsigned long long seed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::chrono::steady_clock::time_point lastBeat_ = std::chrono::steady_clock::now();
    std::string event_ = "the launch";
    bool stopping_ = false;
    std::thread thread_;
};

Monkey::Monkey(const LabOptions& options, std::string contentFolder, const Screen* screen)
    : options_(options),
      contentFolder_(std::move(contentFolder)),
      screen_(screen),
      random_(options.seed),
      handOverAfter_(kHandOverLeast),
      trace_(1469598103934665603ULL) {}

Monkey::~Monkey() {
    player_.reset();
    watch_.reset();
}

int Monkey::run() {
    dataFolder_ = std::make_unique<support::TempFolder>();
    watch_ = std::make_unique<support::RunWatch>();
    watchdog_ = std::make_unique<Watchdog>(options_.seed);
    if (!launch()) return 1;
    for (event_ = 1; event_ <= options_.events; ++event_) {
        if (engine::Director::getInstance()->isEnded() && !launch()) return 1;
        if (handsOver()) {
            handOver();
        } else {
            playOne(draw());
        }
        ++sinceHandOver_;
        if (faultAfterEvent()) return 1;
    }
    note("the tries to lead on");
    if (!leadsOn() || faultAfterEvent()) return 1;
    std::string seen;
    for (const std::string& name : scenesSeen_) seen += (seen.empty() ? "" : ", ") + name;
    // On a line of its own: the game prints some of its notices with no line end.
    std::printf("\nmonkey seed %llu: %lld events on %s, clean; trace %016llx\nscenes: %s\n", options_.seed,
                options_.events, screen_ ? screen_->name.c_str() : "the whole game", trace_, seen.c_str());
    return 0;
}

// A fresh engine on the run's own data folder, so that what was stored survives, as when the game is started
// again after it closed itself.
bool Monkey::launch() {
    watchdog_->beat("the launch");
    player_.reset();
    support::Player::Options options;
    options.frameSize = options_.frameSize;
    options.contentFolder = contentFolder_;
    const unsigned seed = static_cast<unsigned>(random_());
    const Screen* screen = screen_;
    options.application = [seed, screen]() -> std::unique_ptr<engine::Application> {
        engine::seedRandom(seed);
        if (screen) return std::make_unique<LabApplication>(*screen);
        return support::launchTheGameAfresh();
    };
    options.dataFolder = dataFolder_->path();
    player_ = std::make_unique<support::Player>(options);
    if (!player_->isReady() || !player_->runningScene()) {
        fail("the game could not start");
        return false;
    }
    watch_->watchFiles();
    lastScene_ = nullptr;
    return true;
}

Monkey::Kind Monkey::draw() {
    // Out of a hundred: mostly touches where something listens, as a child's are.
    static constexpr std::pair<int, Kind> kShares[] = {
        {30, Kind::Tap},   {10, Kind::TapOnNothing}, {8, Kind::DoubleTap},  {16, Kind::Drag}, {6, Kind::SecondFinger},
        {5, Kind::Cancel}, {6, Kind::Back},          {2, Kind::Background}, {11, Kind::Wait}, {6, Kind::Notice},
    };
    int roll = pick(100);
    for (auto [share, kind] : kShares) {
        if (roll < share) return kind;
        roll -= share;
    }
    return Kind::Wait;
}

void Monkey::playOne(Kind kind) {
    switch (kind) {
        case Kind::Tap: {
            engine::Vec2 point = anyPoint();
            tapAt(point, 1 + pick(3));
            break;
        }
        case Kind::TapOnNothing:
            tapAt(somewhere(), 1 + pick(3));
            break;
        case Kind::DoubleTap: {
            engine::Vec2 point = anyPoint();
            tapAt(point, 1);
            tapAt(point + engine::Vec2{between(-3, 3), between(-3, 3)}, 1);
            break;
        }
        case Kind::Drag: {
            engine::Vec2 from = anyPoint();
            engine::Vec2 to = pick(2) ? anyPoint() : from + engine::Vec2{between(-200, 200), between(-200, 200)};
            dragAlong(from, to, 1 + pick(12));
            break;
        }
        case Kind::SecondFinger:
            secondFinger();
            break;
        case Kind::Cancel:
            cancelled();
            break;
        case Kind::Back:
            note("back key");
            player_->pressBack();
            break;
        case Kind::Background:
            background();
            break;
        case Kind::Wait: {
            int count = pick(4) ? 1 + pick(15) : 1 + pick(4 * kFrameRate);
            note("wait " + std::to_string(count) + " frames");
            frames(count);
            break;
        }
        case Kind::Notice:
            deliverNotice();
            frames(1);
            break;
    }
}

bool Monkey::handsOver() const {
    return !screen_ && sinceHandOver_ >= handOverAfter_ && player_->runningScene();
}

// Random touches seldom finish a step of the story, and some routes nothing in the game opens: every few hundred
// events the whole game goes to the next route in turn, as a scene's own exit would, by a fade or through the
// loading screen, whatever the running scene is in the middle of.
void Monkey::handOver() {
    using navigation::Route, navigation::SceneEnterController;
    static constexpr Route kInTurn[] = {Route::Spa,   Route::MakeUp, Route::Hair,  Route::Dress, Route::Photo,
                                        Route::Vote,  Route::Food,   Route::Stage, Route::Nail,  Route::Knit,
                                        Route::Story, Route::Map,    Route::Home};
    Route route = kInTurn[handOvers_++ % std::size(kInTurn)];
    sinceHandOver_ = 0;
    handOverAfter_ = kHandOverLeast + pick(kHandOverSpread);
    int way = pick(3);
    note(std::string("hand over to ") + navigation::RouteTable::nameOf(route) +
         (way == 0   ? ""
          : way == 1 ? " through the loading screen"
                     : " through the loading screen and an ad"));
    SceneEnterController* enter = SceneEnterController::getInstance();
    if (way == 0) {
        enter->transitionScene(SceneEnterController::fadeInto(route));
    } else {
        enter->transitionScene(SceneEnterController::fadeInto(route), 0, way == 2);
    }
    frames(1);
}

// After every event: what the watch heard, how long the change of scene has taken, and whether the scene on
// stage has let go of the last one's looped sounds.
bool Monkey::faultAfterEvent() {
    if (!watch_->failedAssertions().empty()) {
        fail(watch_->failedAssertions().front());
        return true;
    }
    if (watch_->misses().size() > missesSeen_) {
        fail("the pack lacks " + watch_->misses()[missesSeen_]);
        return true;
    }
    if (unsettled_ > kLongestChange) {
        fail("hang: a change of scene has not landed in " + std::to_string(static_cast<int>(kLongestChange)) + " s");
        return true;
    }
    if (sceneAge_ >= kLoopsStopWithin) {
        std::vector<std::string> loops = player_->loopsOutlivingTheirScene();
        if (!loops.empty()) {
            fail("the looped sound " + loops.front() + " plays on after its scene, on " +
                 sceneName(player_->runningScene()));
            return true;
        }
    }
    return false;
}

// Once input stops, a screen of the game must lead somewhere: a dialog closes and the scene under it changes,
// by one of its buttons or by the back key. A sheet of the lab that is no screen of the game leads nowhere.
bool Monkey::leadsOn() {
    frames(kFrameRate);
    engine::Director* director = engine::Director::getInstance();
    for (int wait = 0; !director->isEnded() && !player_->runningScene() && wait < kLongestChange; ++wait)
        frames(kFrameRate);
    engine::Scene* start = player_->runningScene();
    if (director->isEnded() || !start) return true;
    if (screen_ && (!screen_->leadsOn || !holdsAGameScreen(start))) return true;
    engine::WeakPtr<engine::Scene> from(start);
    std::string name = sceneName(start);
    for (int attempt = 0; attempt < kTriesToLeadOn; ++attempt) {
        std::vector<engine::Node*> offered = buttons();
        if (attempt % 4 == 3 || offered.empty()) {
            note("try the back key");
            player_->pressBack();
        } else {
            engine::Node* button = offered[static_cast<std::size_t>(pick(static_cast<int>(offered.size())))];
            note("try " + button->getName());
            tapAt(pointOn(button), 1);
        }
        frames(static_cast<int>(kTryWait * kFrameRate));
        if (director->isEnded()) return true;
        engine::Scene* now = player_->runningScene();
        if (!now || now != from.get()) return true;
    }
    fail("trapped: nothing leads on from " + name);
    return false;
}

void Monkey::fail(const std::string& problem) const {
    std::fprintf(stderr, "makeover-lab: monkey seed %llu event %lld: %s\n", options_.seed, event_, problem.c_str());
    std::size_t from = recent_.size() > kRecentShown ? recent_.size() - kRecentShown : 0;
    for (std::size_t i = from; i < recent_.size(); ++i) std::fprintf(stderr, "  %s\n", recent_[i].c_str());
}

std::vector<engine::Node*> Monkey::touchTargets() const {
    std::vector<engine::Node*> targets;
    engine::Scene* scene = player_->runningScene();
    if (!scene) return targets;
    for (engine::Node* node : engine::Director::getInstance()->getEventDispatcher()->touchTargets()) {
        // The system's card listens all over the screen and closes only by its button.
        if (auto* card = dynamic_cast<platform::InGameOverlay*>(node); card && card->getCloseButton())
            node = card->getCloseButton();
        if (showing(node)) targets.push_back(node);
    }
    return targets;
}

// What a child sees as a button: a widget or a card's close button, with its middle on the screen.
std::vector<engine::Node*> Monkey::buttons() const {
    engine::Director* director = engine::Director::getInstance();
    engine::Rect screen{director->getVisibleOrigin(), director->getVisibleSize()};
    std::vector<engine::Node*> found;
    for (engine::Node* node : touchTargets()) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(node);
        bool button = widget ? widget->isEnabled() : closesACard(node);
        const engine::Size& size = node->getContentSize();
        if (button && screen.containsPoint(node->convertToWorldSpace({size.width / 2, size.height / 2})))
            found.push_back(node);
    }
    return found;
}

// Mostly on something that takes touches, now and then anywhere.
engine::Vec2 Monkey::anyPoint() {
    std::vector<engine::Node*> targets = touchTargets();
    if (targets.empty() || pick(5) == 0) return somewhere();
    return pointOn(targets[static_cast<std::size_t>(pick(static_cast<int>(targets.size())))]);
}

engine::Vec2 Monkey::pointOn(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    engine::Vec2 inside{size.width * between(0.1f, 0.9f), size.height * between(0.1f, 0.9f)};
    engine::Vec2 point = node->convertToWorldSpace(inside);
    note("on " + (node->getName().empty() ? typeName(node, typeid(*node)) : node->getName()));
    return point;
}

// Anywhere on the visible screen, its edges and a little past them included.
engine::Vec2 Monkey::somewhere() {
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 origin = director->getVisibleOrigin();
    engine::Size size = director->getVisibleSize();
    return {origin.x + size.width * between(-0.02f, 1.02f), origin.y + size.height * between(-0.02f, 1.02f)};
}

void Monkey::frames(int count) {
    for (int i = 0; i < count; ++i) {
        watchdog_->beat(recent_.empty() ? "the launch" : recent_.back());
        player_->step();
        if (engine::Director::getInstance()->isEnded()) return;
        engine::Scene* scene = player_->runningScene();
        constexpr float kFrame = support::Player::kFrame;
        unsettled_ = scene ? 0 : unsettled_ + kFrame;
        if (scene && scene == lastScene_.get()) {
            sceneAge_ += kFrame;
        } else if (scene) {
            lastScene_ = scene;
            sceneAge_ = 0;
            std::string name = sceneName(scene);
            trace_ = fold(trace_, name);
            if (std::find(scenesSeen_.begin(), scenesSeen_.end(), name) == scenesSeen_.end())
                scenesSeen_.push_back(name);
        }
    }
}

void Monkey::tapAt(engine::Vec2 point, int hold) {
    note("tap " + std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y)));
    player_->touch(Phase::Began, 1, point);
    frames(hold);
    player_->touch(Phase::Ended, 1, point);
    frames(1);
}

void Monkey::dragAlong(engine::Vec2 from, engine::Vec2 to, int moves) {
    note("drag " + std::to_string(static_cast<int>(from.x)) + "," + std::to_string(static_cast<int>(from.y)) + " to " +
         std::to_string(static_cast<int>(to.x)) + "," + std::to_string(static_cast<int>(to.y)));
    player_->touch(Phase::Began, 1, from);
    frames(1);
    for (int i = 1; i <= moves; ++i) {
        player_->touch(Phase::Moved, 1, engine::Vec2::lerp(from, to, static_cast<float>(i) / moves));
        frames(1);
    }
    player_->touch(Phase::Ended, 1, to);
    frames(1);
}

// A second finger comes down while the first is on the glass; either may lift first.
void Monkey::secondFinger() {
    engine::Vec2 first = anyPoint(), second = anyPoint();
    note("two fingers");
    player_->touch(Phase::Began, 1, first);
    frames(1);
    player_->touch(Phase::Began, 2, second);
    frames(1);
    int moves = pick(6);
    engine::Vec2 slide{between(-60, 60), between(-60, 60)};
    for (int i = 1; i <= moves; ++i) {
        player_->touch(Phase::Moved, 1 + pick(2), (i % 2 ? first : second) + slide * (static_cast<float>(i) / moves));
        frames(1);
    }
    bool firstLifts = pick(2) == 0;
    player_->touch(Phase::Ended, firstLifts ? 1 : 2, firstLifts ? first : second);
    frames(1);
    player_->touch(Phase::Ended, firstLifts ? 2 : 1, firstLifts ? second : first);
    frames(1);
}

// The system takes the touch away, after a press or in the middle of a drag.
void Monkey::cancelled() {
    engine::Vec2 point = anyPoint();
    note("cancelled touch");
    player_->touch(Phase::Began, 1, point);
    frames(1);
    int moves = pick(4);
    for (int i = 1; i <= moves; ++i) {
        point = point + engine::Vec2{between(-30, 30), between(-30, 30)};
        player_->touch(Phase::Moved, 1, point);
        frames(1);
    }
    player_->touch(Phase::Cancelled, 1, point);
    frames(1);
}

// Off to another app and back, with time passing there, and sometimes a notice arriving meanwhile.
void Monkey::background() {
    note("to the background");
    engine::Application* application = player_->application();
    application->applicationDidEnterBackground();
    frames(pick(3 * kFrameRate));
    if (pick(3) == 0) deliverNotice();
    note("back to the foreground");
    if (engine::Director::getInstance()->isEnded()) return;
    application->applicationWillEnterForeground();
    frames(1);
}

// One of the notices the Java part sends, whether anything asked for it or not, as it would arrive late.
void Monkey::deliverNotice() {
    using platform::BannerAdsJNI, platform::InterstitialAdsJNI, platform::NativeBannerAdsJNI;
    struct Notice {
        const char* name;
        void (*deliver)();
    };
    static constexpr Notice kNotices[] = {
        {"interstitial loaded", [] { InterstitialAdsJNI::getInstance()->onInterstitialLoaded(); }},
        {"interstitial failed", [] { InterstitialAdsJNI::getInstance()->onInterstitialFailed("no fill"); }},
        {"interstitial clicked", [] { InterstitialAdsJNI::getInstance()->onInterstitialClicked(); }},
        {"interstitial expanded", [] { InterstitialAdsJNI::getInstance()->onInterstitialExpanded(); }},
        {"interstitial collapsed", [] { InterstitialAdsJNI::getInstance()->onInterstitialCollapsed(); }},
        {"banner loaded", [] { BannerAdsJNI::getInstance()->onBannerLoaded(); }},
        {"banner failed", [] { BannerAdsJNI::getInstance()->onBannerLoadFailed("no fill"); }},
        {"banner clicked", [] { BannerAdsJNI::getInstance()->onBannerClicked(); }},
        {"banner expanded", [] { BannerAdsJNI::getInstance()->onBannerExpanded(); }},
        {"banner collapsed", [] { BannerAdsJNI::getInstance()->onBannerCollapsed(); }},
        {"native ad loaded", [] { NativeBannerAdsJNI::getInstance()->onNativeLoaded(); }},
        {"native ad failed", [] { NativeBannerAdsJNI::getInstance()->onNativeLoadFailed("no fill"); }},
        {"native ad clicked", [] { NativeBannerAdsJNI::getInstance()->onNativeClicked(); }},
        {"native ad expanded", [] { NativeBannerAdsJNI::getInstance()->onNativeExpanded(); }},
        {"native ad collapsed", [] { NativeBannerAdsJNI::getInstance()->onNativeCollapsed(); }},
        {"permission granted", [] { answerPermission(true); }},
        {"permission refused", [] { answerPermission(false); }},
        {"more-games icons", [] { platform::MoreGamesJNI::getInstance()->onDownloadImagesFinished(); }},
        {"network ready", [] { platform::SystemFunctionJNI::getInstance()->notifyNetworkIsReady(); }},
        {"alert", [] { showOverlay(platform::OverlayKind::Alert, "Save Successfully!"); }},
        {"toast", [] { showOverlay(platform::OverlayKind::Toast, "Saved"); }},
    };
    const Notice& notice = kNotices[pick(static_cast<int>(std::size(kNotices)))];
    note(std::string("notice: ") + notice.name);
    notice.deliver();
}

void Monkey::note(std::string what) {
    trace_ = fold(trace_, what);
    recent_.push_back(std::to_string(event_) + ": " + what);
    if (recent_.size() > 2 * kRecentShown) recent_.erase(recent_.begin(), recent_.begin() + kRecentShown);
}

}  // namespace lab
