#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ptr.h"
#include "state/SingleTon.h"

namespace engine {
class SkeletonNode;
class Sprite;
}  // namespace engine

namespace state {

// What the scenes share while the game runs: the chosen model, what she wears, the pictures handed from one
// activity to the next and the counters behind the rating request. Nothing of it is stored; progress across runs
// lives in the user settings under the keys below.
class GameData : public SingleTon<GameData> {
public:
    using DressMap = std::unordered_map<std::string, int>;
    using SpriteMap = std::map<std::string, engine::Ptr<engine::Sprite>>;

    static constexpr int kProductRing = 16;

    // The story's progress: map points 1 to 5 open, then the story done.
    static constexpr const char* kMapLevelKeys[] = {"MAP_LEVEL_1", "MAP_LEVEL_2", "MAP_LEVEL_3",
                                                    "MAP_LEVEL_4", "MAP_LEVEL_5", "MAP_LEVEL_6"};
    static constexpr const char* kRateUsKey = "rateus_userdefault";

    // Public so that a test can play with a state of its own.
    GameData();
    ~GameData() override;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    virtual long getModelId() const { return modelId_; }
    virtual void setModelId(long id) { modelId_ = id; }
    virtual int getSceneTimee() const { return sceneTime_; }
    virtual void setSceneTimee(int time) { sceneTime_ = time; }
    virtual int getShareSceneID() const { return shareSceneId_; }
    virtual void setShareSceneID(int id) { shareSceneId_ = id; }
    virtual int getSharePartnerID() const { return sharePartnerId_; }
    virtual void setSharePartnerID(int id) { sharePartnerId_ = id; }
    // The dress and wedding-screen pictures are not kept alive here: their owner must hold them.
    virtual engine::Sprite* getDressSprite() const { return dressSprite_; }
    virtual void setDressSprite(engine::Sprite* sprite) { dressSprite_ = sprite; }
    virtual bool getMapStory() const { return mapStory_; }
    virtual void setMapStory(bool story) { mapStory_ = story; }
    virtual engine::Sprite* getWeddingScreenSprite() const { return weddingScreenSprite_; }
    virtual void setWeddingScreenSprite(engine::Sprite* sprite) { weddingScreenSprite_ = sprite; }
    virtual engine::Sprite* getMakesprite() const { return makeSprite_.get(); }
    virtual void setMakesprite(engine::Sprite* sprite);
    virtual int getRateUsTime() const { return rateUsTime_; }
    virtual void setRateUsTime(int time) { rateUsTime_ = time; }
    virtual bool getonMoreGame() const { return onMoreGame_; }
    virtual void setonMoreGame(bool open) { onMoreGame_ = open; }
    virtual std::vector<engine::Sprite*> getProducts() const;
    virtual void setProducts(const std::vector<engine::Sprite*>& products);
    virtual engine::Sprite* getStageSprite() const { return stageSprite_.get(); }
    virtual void setStageSprite(engine::Sprite* sprite);
    virtual int getLightIndex() const { return lightIndex_; }
    virtual void setLightIndex(int index) { lightIndex_ = index; }
    virtual int getFingerId() const { return fingerId_; }
    virtual void setFingerId(int id) { fingerId_ = id; }
    virtual int getLeveltag() const { return levelTag_; }
    virtual void setLeveltag(int tag) { levelTag_ = tag; }

    void setupDressDataMap();
    void clearDressData() { setupDressDataMap(); }
    // The dress map answers first, so "earring" and "necklace" always mean what she wears.
    int getDressDataByName(const std::string& name) const;
    void setDressDataByName(const std::string& name, int value);
    DressMap& getDressMap() { return dressMap_; }
    DressMap& getDressMapInMake() { return makeUpMap_; }
    void setDataToHairMap(const std::string& name, int value) {}

    void setModelSkeleton(engine::SkeletonNode* skeleton);
    engine::SkeletonNode* getModelSkeleton() const { return modelSkeleton_.get(); }
    void clearModelSkeleton();
    void setModuleIndex(int index) { moduleIndex_ = index; }
    int getModulelIndex() const { return moduleIndex_; }

    void setSaveMakeMap(const SpriteMap& sprites);
    SpriteMap getSaveMakeMap() const;
    void clearMakeMap();

    // Keeps a knitted jacket in a ring of 16 pictures; gives its place, 1 to 16.
    int saveKnitProduct(engine::Sprite* sprite);

private:
    long modelId_ = 1;
    int sceneTime_ = 0;
    int moduleIndex_ = 0;
    int shareSceneId_ = 1;
    int sharePartnerId_ = 1;
    engine::Sprite* dressSprite_ = nullptr;
    bool mapStory_ = false;
    engine::Sprite* weddingScreenSprite_ = nullptr;
    engine::Ptr<engine::Sprite> makeSprite_;
    int rateUsTime_ = 0;
    bool onMoreGame_ = false;
    std::vector<engine::Ptr<engine::Sprite>> products_;
    int productCounter_ = 0;
    engine::Ptr<engine::Sprite> stageSprite_;
    int lightIndex_ = 0;
    int fingerId_ = 0;
    int levelTag_ = 0;
    engine::Ptr<engine::SkeletonNode> modelSkeleton_;
    DressMap makeUpMap_;
    DressMap dressMap_;
    SpriteMap savedMakeUp_;
};

}  // namespace state
