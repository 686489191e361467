#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "tools/core/CreateDynamic.h"

namespace engine {
class ParticleSystem;
class Scheduler;
}  // namespace engine

namespace tools {

class Tool;
struct ToolBean;

// What a tool does to the model while it is in use: paint a canvas, make bubbles, reveal a rectangle. One object
// belongs to each tool for the tool's life; it hears the down, move, up and tap points of the gesture (world
// positions of the tool's response point) and reports through the logic events.
// The base plays the bean's looped sound while in use and its click sound on a tap, and keeps the bean's particle
// at the tool's action point.
class OperateLogic : public engine::Ref {
    TOOLS_RUNTIME(OperateLogic)

    static constexpr unsigned kNoSound = 0;

    ~OperateLogic() override;

    virtual bool init() { return true; }
    // (Re)builds what the logic needs from its bean; run by setData.
    virtual void dataRefresh();
    virtual void touchDown(const engine::Vec2& point);
    virtual void touchMove(const engine::Vec2& previous, const engine::Vec2& current);
    virtual void touchEnd(const engine::Vec2& point);
    virtual void touchClick(const engine::Vec2& point);
    // Keeps the node (once) among the results.
    virtual void addResult(engine::Node* node);
    // Undoes or removes the results; nothing in the base.
    virtual void clearResults() {}
    // The gesture was dropped after touchDown without a touchEnd (the tool gave up its use, a second finger, the
    // manager was cleared, the scene left): stop what touchDown started, with no event and no visual clean-up
    // beyond parking the particle. Heirs that start sounds or timers of their own stop them here too.
    virtual void abandonUse();

    void setToolAndNode(Tool* tool, engine::Node* node);
    void setData(ToolBean* bean);
    const std::vector<engine::Ptr<engine::Node>>& getLogicResults() const { return results_; }
    // Empties the results without the clean-up a derived clearResults does.
    void forceClearResult() { results_.clear(); }

    ToolBean* getBean() const { return bean_; }
    Tool* getTool() const { return tool_; }
    engine::Node* getNode() const { return node_.get(); }
    engine::ParticleSystem* getParticle() const;
    unsigned getLoopSoundId() const { return loopSoundId_; }
    // Called by a dying tool: the bean and the tool are gone with it.
    void forgetTool();

protected:
    OperateLogic();

    // Sends one of the logic events with this logic's tool and the given name, synchronously.
    void sendLogicEvent(const std::string& event, const std::string& name);
    // Timers of the logic, keyed by the logic on the engine's scheduler; they end with the logic, and
    // abandonUse stops them all.
    void scheduleTimer(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleTimerOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unscheduleTimer(const std::string& key);
    void unscheduleTimers();
    bool isTimerScheduled(const std::string& key) const;
    // Stops the looped sound, if one plays, and forgets its id.
    void stopLoopSound();
    // Hides the particle off screen.
    void parkParticle();

    ToolBean* bean_ = nullptr;
    std::vector<engine::Ptr<engine::Node>> results_;
    Tool* tool_ = nullptr;
    engine::WeakPtr<engine::Node> node_;
    unsigned loopSoundId_ = kNoSound;
    engine::WeakPtr<engine::ParticleSystem> particle_;

private:
    bool engineAlive() const;
    void placeParticleAtTool();

    unsigned engineGeneration_ = 0;
    engine::Scheduler* scheduler_ = nullptr;
};

}  // namespace tools
