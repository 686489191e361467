// The skeletons, read against the spa model's atlas from the pack, then drawn in every skin and in every
// animation at its start, middle and end.

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonNode.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::startEngine();
    std::string name = fuzz::writeInput("animation/spa/skeleton.json", data, size);
    engine::Ptr<engine::SkeletonNode> node = engine::SkeletonNode::createWithFile(name, "animation/spa/skeleton.atlas");
    if (node) {
        const engine::SkeletonData& skeleton = *node->getSkeletonData();
        for (const auto& skin : skeleton.skins) {
            node->setSkin(skin->getName());
            fuzz::play(node, {0});
        }
        for (const auto& animation : skeleton.animations) {
            node->setAnimation(0, animation->getName(), true);
            float duration = animation->getDuration();
            fuzz::play(node, {0, duration / 2, duration / 2, duration});
        }
    }
    node = nullptr;
    fuzz::endInput();
    return 0;
}
