// The three pages of the opening story: the caption rising, and the page as it is told.
#include <string>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "scenes/story/StoryScene.h"

namespace lab {

namespace {
constexpr int kPages = scenes::StoryScene::kPages;

bool addPages() {
    bool added = true;
    for (int page = 1; page <= kPages; ++page) {
        auto build = [page] {
            prepareLikeTheGame();
            scenes::StoryScene::m_pIndex = page;
            return scenes::StoryScene::scene();
        };
        added = ScreenRegistry::add({"story-" + std::to_string(page),
                                     build,
                                     {{"rising", {steps::wait(0.3f)}}, {"told", {steps::wait(2.0f)}}}}) &&
                added;
    }
    return added;
}

[[maybe_unused]] const bool registered = addPages();
}  // namespace

}  // namespace lab
