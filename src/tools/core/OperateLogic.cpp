/*
 * Runs the shared part of a tool's use: a looped sound, a particle that follows the tool, timers
 * and event reports. setToolAndNode and setData prepare the logic; then touchDown starts the sound
 * and shows the particle, touchMove moves it, and touchEnd or abandonUse stops both. Sound id,
 * particle and timers are state that derived logics share through the protected helpers.
 */
#include "tools/core/OperateLogic.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "framework/audio/CMAudioUtil.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolBean.h"

namespace tools {

namespace {
// Where an idle particle waits, hidden as well as moved off the origin.
constexpr engine::Vec2 kParked{-100, -100};
constexpr int kParticleZ = 50;
}  // namespace

TOOLS_REGISTER(OperateLogic)

OperateLogic::OperateLogic()
    : engineGeneration_((engine::Director::getInstance(), engine::Director::currentGeneration())),
      scheduler_(engine::Director::getInstance()->getScheduler()) {}

// The scene nodes may be gone by now; only the sound and the timers are ours to stop.
OperateLogic::~OperateLogic() {
    if (!engineAlive()) return;
    stopLoopSound();
    scheduler_->unscheduleAllForTarget(this);
}

// scheduler_ is a raw pointer taken in the constructor, so each use of it first checks that the
// engine generation it came from is still alive.
bool OperateLogic::engineAlive() const {
    return engine::Director::isAlive(engineGeneration_);
}

engine::ParticleSystem* OperateLogic::getParticle() const {
    return particle_.get();
}

void OperateLogic::setToolAndNode(Tool* tool, engine::Node* node) {
    tool_ = tool;
    node_ = node;
}

void OperateLogic::setData(ToolBean* bean) {
    bean_ = bean;
    dataRefresh();
}

// After this, touchDown and touchClick return early and the particle is no longer moved to the
// tool.
void OperateLogic::forgetTool() {
    bean_ = nullptr;
    tool_ = nullptr;
}

// particle_ is a weak pointer: the particle lives on as a child of node_, so setToolAndNode has to
// run before setData. The old particle is taken off its parent before the new one replaces it.
void OperateLogic::dataRefresh() {
    if (!bean_ || bean_->particle.empty()) return;
    if (auto* old = particle_.get()) old->removeFromParent();
    particle_ = engine::ParticleSystem::create(bean_->particle);
    engine::ParticleSystem* particle = particle_.get();
    if (!particle) return;
    particle->setVisible(false);
    particle->setPosition(kParked);
    if (auto* node = node_.get()) node->addChild(particle, kParticleZ);
}

// Stopping first matters when a second down comes without an end: the new id would overwrite the
// old one, and that loop could no longer be stopped.
void OperateLogic::touchDown(const engine::Vec2&) {
    if (!bean_) return;
    stopLoopSound();
    loopSoundId_ = framework::CMAudioUtil::getInstance()->playEffect(bean_->soundLoop, true);
    if (auto* particle = particle_.get()) particle->setVisible(true);
    placeParticleAtTool();
}

void OperateLogic::touchMove(const engine::Vec2&, const engine::Vec2&) {
    placeParticleAtTool();
}

void OperateLogic::touchEnd(const engine::Vec2&) {
    framework::CMAudioUtil::getInstance()->stopEffectBySoundId(loopSoundId_);
    loopSoundId_ = kNoSound;
    parkParticle();
}

void OperateLogic::touchClick(const engine::Vec2&) {
    if (!bean_) return;
    framework::CMAudioUtil::getInstance()->playEffect(bean_->soundClick, false);
}

// Compares by pointer, so adding the same node twice leaves one entry; the list keeps its nodes
// alive until it is emptied.
void OperateLogic::addResult(engine::Node* node) {
    if (!node) return;
    auto same = [node](const engine::Ptr<engine::Node>& held) { return held.get() == node; };
    if (std::none_of(results_.begin(), results_.end(), same)) results_.emplace_back(node);
}

// Stops the timers too, which the base touchEnd leaves running.
void OperateLogic::abandonUse() {
    stopLoopSound();
    parkParticle();
    unscheduleTimers();
}

// The layers that host the manager fill the screen from the origin, so a world point serves as their own.
void OperateLogic::placeParticleAtTool() {
    auto* particle = particle_.get();
    if (particle && tool_) particle->setPosition(tool_->getActionPos());
}

void OperateLogic::parkParticle() {
    if (auto* particle = particle_.get()) {
        particle->setVisible(false);
        particle->setPosition(kParked);
    }
}

void OperateLogic::stopLoopSound() {
    if (loopSoundId_ != kNoSound) framework::CMAudioUtil::getInstance()->stopEffectBySoundId(loopSoundId_);
    loopSoundId_ = kNoSound;
}

// The data sits on this stack frame, which works because the dispatch returns only after the
// listeners have run.
void OperateLogic::sendLogicEvent(const std::string& event, const std::string& name) {
    engine::Ptr<OperateLogic> keep(this);  // a listener may take the tool, and this logic, away
    LogicData data;
    data.tool = tool_;
    data.name = name;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, &data);
}

// The callback may drop the last outside reference to this logic, so the wrapper holds one until
// the callback has returned.
void OperateLogic::scheduleTimer(std::function<void(float)> callback, float interval, const std::string& key) {
    if (!engineAlive()) return;
    scheduler_->schedule(
        [this, callback = std::move(callback)](float dt) {
            engine::Ptr<OperateLogic> keep(this);
            callback(dt);
        },
        this, interval, engine::Scheduler::kRepeatForever, 0.0f, false, key);
}

// Interval 0 with 0 repeats leaves the delay alone to set the time: a delay of 0.5 gives one call
// after half a second.
void OperateLogic::scheduleTimerOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    if (!engineAlive()) return;
    scheduler_->schedule(
        [this, callback = std::move(callback)](float dt) {
            engine::Ptr<OperateLogic> keep(this);
            callback(dt);
        },
        this, 0.0f, 0, delay, false, key);
}

void OperateLogic::unscheduleTimer(const std::string& key) {
    if (engineAlive()) scheduler_->unschedule(key, this);
}

void OperateLogic::unscheduleTimers() {
    if (engineAlive()) scheduler_->unscheduleAllForTarget(this);
}

// Answers false once the engine is gone, without touching the scheduler.
bool OperateLogic::isTimerScheduled(const std::string& key) const {
    return engineAlive() && scheduler_->isScheduled(key, const_cast<OperateLogic*>(this));
}

}  // namespace tools
