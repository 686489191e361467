#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ScreenRegistry.h"
#include "StatePlay.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/FileUtils.h"
#include "platform/jni/JavaVmHost.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The pack as a farm of links to the built one: a damaged file is one link taken away or swapped for a cut
// copy, and put back afterwards, so that every case plays on the whole pack but that one file.
class PackFarm {
public:
    void build(const std::string& pack) {
        root_ = folder_ / "pack/";
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(pack, error); !error && it != fs::end(it);
             it.increment(error)) {
            fs::path target = fs::path(root_) / fs::relative(it->path(), pack);
            if (it->is_directory()) {
                fs::create_directories(target);
            } else {
                fs::create_symlink(it->path(), target);
            }
        }
    }
    const std::string& root() const { return root_; }

private:
    support::TempFolder folder_;
    std::string root_;
};

PackFarm farm;

// The Java part counts the folders of the pack it was started on: the farm, so that it sees a missing file too.
class FarmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        farm.build(support::Player::builtPack());
        ASSERT_TRUE(fs::exists(farm.root() + "ui"));
        platform::JavaVmSettings java;
        java.contentFolder = farm.root();
        java.dataFolder = data_ / "java";
        ASSERT_EQ(platform::JavaVmHost::start(java), "");
    }

private:
    support::TempFolder data_;
};

[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new FarmEnvironment);

enum class Damage { Missing, CutInHalf };

// While it lives, one file of the farm is missing or holds only the first half of its bytes.
class DamagedFile {
public:
    DamagedFile(const std::string& name, Damage damage) : link_(farm.root() + name) {
        target_ = fs::read_symlink(link_);
        fs::remove(link_);
        if (damage == Damage::CutInHalf) {
            std::string bytes = support::TempFolder::read(target_.string());
            std::ofstream(link_, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        }
    }
    ~DamagedFile() {
        std::error_code error;
        fs::remove(link_, error);
        fs::create_symlink(target_, link_, error);
    }
    DamagedFile(const DamagedFile&) = delete;
    DamagedFile& operator=(const DamagedFile&) = delete;

private:
    std::string link_;
    fs::path target_;
};

struct Kind {
    const char* name;
    std::vector<std::string> extensions;
};

const Kind kKinds[] = {
    {"picture", {".png", ".jpg"}},
    {"layout", {".csb"}},
    {"skeleton", {".json"}},
    {"atlas", {".atlas"}},
    {"armature", {".ExportJson"}},
    {"particle", {".plist"}},
    {"sound", {".mp3", ".ogg", ".wav"}},
    {"table", {".csv"}},
    {"font", {".ttf", ".fnt"}},
};

const Kind* kindOf(const std::string& name) {
    std::string extension = fs::path(name).extension().string();
    for (const Kind& kind : kKinds) {
        if (std::find(kind.extensions.begin(), kind.extensions.end(), extension) != kind.extensions.end()) return &kind;
    }
    return nullptr;
}

// What one play of a state did: the files of the pack it found, by name in the pack, and the assertions that fired.
struct Play {
    std::set<std::string> read;
    std::vector<std::string> assertions;
    std::vector<std::string> order;  // the names read, first read first
};

// Plays the state to its end. A damaged pack may well leave a tap without its button, so what the player
// reports on the way is held back; the play fails only by crashing, hanging or firing an assertion.
Play play(const lab::Screen& screen, const lab::ScreenState& state, bool quietly) {
    Play result;
    // The armatures' data outlives an engine; each play reads its files afresh.
    engine::ArmatureDataManager::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setFoundObserver([&](const std::string& path) {
        if (path.rfind(farm.root(), 0) != 0) return;
        std::string name = path.substr(farm.root().size());
        if (result.read.insert(name).second) result.order.push_back(name);
    });
    {
        support::LogCapture log;
        support::Player::Options options;
        options.contentFolder = farm.root();
        if (quietly) {
            ::testing::TestPartResultArray ignored;
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ignored);
            lab::playState(screen, state, options, [] { return false; });
        } else {
            lab::playState(screen, state, options, [] { return ::testing::Test::HasFailure(); });
        }
        for (const auto& line : log.lines()) {
            if (line.text.rfind("Assert failed", 0) == 0) result.assertions.push_back(line.text);
        }
    }
    engine::FileUtils::getInstance()->setFoundObserver(nullptr);
    return result;
}

class PackDamageTest : public ::testing::TestWithParam<std::string> {};

// For each kind of file the screen reads, one of them goes missing, and then it is cut in half; a state that
// reads it is played through to its end either way.
TEST_P(PackDamageTest, EveryStatePlaysThroughOneFileOfEachKindMissingOrCutInHalf) {
    const lab::Screen& screen = *lab::ScreenRegistry::find(GetParam());
    std::vector<Play> intact;
    std::map<const Kind*, std::vector<std::string>> readOfKind;
    for (const lab::ScreenState& state : screen.states) {
        SCOPED_TRACE("intact pack, state " + state.name);
        intact.push_back(play(screen, state, false));
        EXPECT_EQ(intact.back().assertions, std::vector<std::string>{});
        for (const std::string& name : intact.back().order) {
            const Kind* kind = kindOf(name);
            if (!kind) continue;
            std::vector<std::string>& names = readOfKind[kind];
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    ASSERT_FALSE(HasFailure());
    // Screens built alike read alike; each damages its own pick of a kind's files, by its name.
    std::size_t pick = std::hash<std::string>{}(screen.name);
    for (const auto& [kind, names] : readOfKind) {
        const std::string& name = names[pick % names.size()];
        // The last state that reads it: the states are listed as the screen goes on, the later playing more.
        std::size_t last = intact.size();
        while (!intact[--last].read.count(name)) {
        }
        const lab::ScreenState& state = screen.states[last];
        for (Damage damage : {Damage::Missing, Damage::CutInHalf}) {
            SCOPED_TRACE(std::string(kind->name) + " " + name +
                         (damage == Damage::Missing ? " missing" : " cut in half") + ", state " + state.name);
            DamagedFile damaged(name, damage);
            Play damagedPlay = play(screen, state, true);
            EXPECT_EQ(damagedPlay.assertions, std::vector<std::string>{});
        }
    }
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const lab::Screen* screen : lab::ScreenRegistry::all()) names.push_back(screen->name);
    return names;
}

std::string nameOf(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, PackDamageTest, ::testing::ValuesIn(screenNames()), nameOf);

}  // namespace
