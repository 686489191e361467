/*
 * Holds the state that one scene leaves for the next. The pictures and the skeleton set here go
 * into engine::Ptr members, which keep them alive until they are replaced or cleared, while the
 * getters hand out raw pointers. Outfit and make-up values sit in two maps keyed by name, filled
 * by the constructor; access by name never adds an entry.
 */
#include "state/GameData.h"

#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"

namespace state {

GameData::GameData() {
    setupDressDataMap();
}

GameData::~GameData() = default;

void GameData::setMakesprite(engine::Sprite* sprite) {
    makeSprite_ = sprite;
}

void GameData::setStageSprite(engine::Sprite* sprite) {
    stageSprite_ = sprite;
}

// The raw pointers stay good only while something, such as products_, still holds the sprites.
std::vector<engine::Sprite*> GameData::getProducts() const {
    std::vector<engine::Sprite*> products;
    products.reserve(products_.size());
    for (const auto& product : products_) products.push_back(product.get());
    return products;
}

void GameData::setProducts(const std::vector<engine::Sprite*>& products) {
    products_.assign(products.begin(), products.end());
}

// Assigns both maps whole, so a reset also drops names added through the map getters.
void GameData::setupDressDataMap() {
    dressMap_ = {{"hair", -1}, {"dress", -1},    {"botum", 1},    {"top", 1}, {"socks", -1},
                 {"shoes", 1}, {"necklace", -1}, {"earring", -1}, {"bag", -1}};
    makeUpMap_ = {{"earring", 0}, {"necklace", 0}, {"contact_lens", 0}, {"headwear", 0}, {"h_eye", 0}};
}

// An unknown name gives -1, the same value "hair" starts with; "headwear" misses the first map and
// gives 0 from the second.
int GameData::getDressDataByName(const std::string& name) const {
    if (auto found = dressMap_.find(name); found != dressMap_.end()) return found->second;
    if (auto found = makeUpMap_.find(name); found != makeUpMap_.end()) return found->second;
    ENGINE_WARN("%s : \"%s\" is not exist ", "getDressDataByName", name.c_str());
    return -1;
}

void GameData::setDressDataByName(const std::string& name, int value) {
    if (auto found = dressMap_.find(name); found != dressMap_.end()) {
        found->second = value;
    } else if (auto found = makeUpMap_.find(name); found != makeUpMap_.end()) {
        found->second = value;
    } else {
        ENGINE_WARN("%s : \"%s\" is not exist ", "setDressDataByName", name.c_str());
    }
}

void GameData::setModelSkeleton(engine::SkeletonNode* skeleton) {
    modelSkeleton_ = skeleton;
}

void GameData::clearModelSkeleton() {
    modelSkeleton_.reset();
}

void GameData::setSaveMakeMap(const SpriteMap& sprites) {
    savedMakeUp_ = sprites;
}

GameData::SpriteMap GameData::getSaveMakeMap() const {
    return savedMakeUp_;
}

void GameData::clearMakeMap() {
    savedMakeUp_.clear();
}

// Starting empty, the first 16 calls append and return 1 to 16; the 17th computes 16 % 16 = 0,
// replaces the oldest picture and returns 1.
int GameData::saveKnitProduct(engine::Sprite* sprite) {
    int position = productCounter_++ % kProductRing;
    if (static_cast<int>(products_.size()) == kProductRing) {
        products_[position] = sprite;
    } else {
        products_.emplace_back(sprite);
    }
    return position + 1;
}

}  // namespace state
