// The skeletons, each read against the atlas beside it in the pack, then drawn in every skin and in every
// animation at its start, middle and end. An input is the pack folder of the model on its first line, then the
// skeleton file: the seeds name the folder each came from, so that their attachments find their regions.

#include <algorithm>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/FileUtils.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::startEngine();
    const uint8_t* end = data + size;
    const uint8_t* lineEnd = std::find(data, end, '\n');
    std::string folder(data, lineEnd);
    // Only the pack's own model folders: anything else would write the input outside the folder of inputs.
    if (lineEnd == end || folder.empty() || folder.find("..") != std::string::npos || folder[0] == '/' ||
        !engine::FileUtils::getInstance()->isFileExist(folder + "/skeleton.atlas")) {
        return 0;
    }
    const uint8_t* file = lineEnd + 1;
    std::string name = fuzz::writeInput(folder + "/skeleton.json", file, static_cast<std::size_t>(end - file));
    engine::Ptr<engine::SkeletonNode> node = engine::SkeletonNode::createWithFile(name, folder + "/skeleton.atlas");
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
