#pragma once

#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"

namespace engine {
class EventListener;
}

namespace framework {

// Hands the back key, on release, to the layers on stage, newest first, until one of them takes it. Layers
// register before their children enter, so a dialog or a bar is asked before the screen under it. Being
// registered keeps a layer alive.
class KeypadDispatchCenter : public engine::Ref {
public:
    static KeypadDispatchCenter* getInstance();

    void addDelegate(engine::Ref* layer);
    void removeDelegate(engine::Ref* layer);
    virtual void keyBackClicked();
    virtual void keyMenuClicked() {}

    const std::vector<engine::Ptr<engine::Ref>>& getDelegates() const { return delegates_; }

protected:
    KeypadDispatchCenter() = default;
    ~KeypadDispatchCenter() override;

private:
    void listenToKeys();

    std::vector<engine::Ptr<engine::Ref>> delegates_;
    engine::Ptr<engine::EventListener> listener_;
    unsigned generation_ = 0;
};

}  // namespace framework
