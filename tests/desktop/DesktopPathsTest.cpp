/*
 * Checks where the desktop program looks for its data and content folders and how it tells whether
 * a folder can be written. The data folder is worked out from strings alone, while the other tests
 * build real folders under a temporary root.
 */
#include "DesktopPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

using desktop::DesktopPaths;

namespace {

TEST(DesktopPathsTest, DataGoesUnderTheXdgFolderThenUnderHome) {
    EXPECT_EQ(DesktopPaths::dataFolder("/x/data", "/home/ann"), "/x/data/makeover");
    EXPECT_EQ(DesktopPaths::dataFolder(nullptr, "/home/ann"), "/home/ann/.local/share/makeover");
    // An empty or relative XDG value counts as unset, so the home folder is used.
    EXPECT_EQ(DesktopPaths::dataFolder("", "/home/ann"), "/home/ann/.local/share/makeover");
    EXPECT_EQ(DesktopPaths::dataFolder("relative", "/home/ann"), "/home/ann/.local/share/makeover");
    EXPECT_EQ(DesktopPaths::dataFolder(nullptr, nullptr), "");
}

TEST(DesktopPathsTest, TheBuildsPackIsFoundBesideTheProgramThenTheInstalledOne) {
    support::TempFolder root;
    std::filesystem::create_directories(root / "build/release/bin");
    // No pack exists yet, and the answer is an empty path.
    EXPECT_EQ(DesktopPaths::contentFolder(root / "build/release/bin"), "");

    std::filesystem::create_directories(root / "share/makeover/content");
    std::filesystem::create_directories(root / "bin");
    EXPECT_EQ(DesktopPaths::contentFolder(root / "bin"), root / "share/makeover/content");

    // The build's pack lies two levels above the program's folder, the installed one under share
    // beside bin. The trailing slash in the next call must not change that count.
    std::filesystem::create_directories(root / "build/content");
    EXPECT_EQ(DesktopPaths::contentFolder(root / "build/release/bin/"), root / "build/content");
}

TEST(DesktopPathsTest, AFolderThatCannotBeWrittenIsNoticed) {
    support::TempFolder root;
    EXPECT_TRUE(DesktopPaths::isWritableFolder(root.path()));
    EXPECT_FALSE(DesktopPaths::isWritableFolder(root / "missing"));
    // The path exists but names a file, so it is not a writable folder.
    EXPECT_FALSE(DesktopPaths::isWritableFolder(root.write("settings.json", "{}")));
}

}  // namespace
