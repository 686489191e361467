#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

struct tm;

namespace engine {
class Armature;
class Node;
class Sprite;
}  // namespace engine

namespace framework {

// Small services for scenes: random numbers, the local time, the touch lock, pictures of nodes for an e-mail
// or the album, delayed calls and a few armature and sprite conveniences.
class GameHelper : public engine::Ref {
public:
    static constexpr int kLockTag = 110101;
    static constexpr int kLockZOrder = 2147483647;
    static constexpr const char* kAlbumName = "Tavorine";
    static constexpr float kReferenceHeight = 1136;

    static GameHelper* getInstance();

    // 0 to n - 1, turned to another value when it would repeat the last one; n below 2 gives 0.
    int getRandNum(int n);
    // a to b; b below a gives a.
    int getRandNum(int a, int b);
    // The local time broken down; the next call overwrites it.
    struct tm* getCurrentTime();

    void lockScreen();
    void unLockScreen();

    void sendEmail(engine::Node* node, const engine::Size& size);
    engine::Sprite* takePhoto(const std::vector<engine::Node*>& nodes, const engine::Size& size, bool fill,
                              engine::Node* parent = nullptr);
    void saveDone(bool saved);

    void delayToDo(float delay, std::function<void(float)> function);
    float getScale();

    void setArmatureBlendFunc(engine::Armature* armature);
    void changeSkinWithScale(engine::Armature* armature, const std::string& boneName, engine::Node* node, float scale);
    engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

protected:
    GameHelper() = default;
    ~GameHelper() override = default;

private:
    int lastRandNum_ = 0;
    static long delayCount_;
};

}  // namespace framework
