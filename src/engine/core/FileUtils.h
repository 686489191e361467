#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Where the game's files are. A relative name is looked up under each search path in order and then under
// the content root; absolute paths pass through. Names may hold blanks, capitals, "!", "&" and ",".
// A missing file gives nothing, quietly: the game probes for files that way.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // The folder that holds the content pack.
    void setContentRoot(const std::string& folder);
    const std::string& getContentRoot() const { return contentRoot_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of the first existing file of that name, or "" when there is none.
    std::string fullPathForFilename(const std::string& filename) const;
    // Asks without counting as a miss: this is how the game probes.
    bool isFileExist(const std::string& filename) const;
    // Told of every relative name that a load looked for and the pack does not hold; none by default.
    using MissObserver = std::function<void(const std::string& filename)>;
    void setMissObserver(MissObserver observer) { missObserver_ = std::move(observer); }
    // Told of the full path of every file that a load found, by relative name or absolute path; none by default.
    using FoundObserver = std::function<void(const std::string& path)>;
    void setFoundObserver(FoundObserver observer) { foundObserver_ = std::move(observer); }
    bool isDirectoryExist(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // The names of the regular files directly inside a folder of the pack (searched like a file), sorted.
    std::vector<std::string> listFiles(const std::string& folder) const;

    // The folder for settings and saved pictures. It exists and its path ends in "/".
    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return writablePath_; }
    // Writes to a temporary name beside the target (the target's name and kPartSuffix) and renames it: a kill at
    // any moment leaves the old file or the new one, and perhaps the temporary file, which the next write to the
    // same target starts over. False (and nothing changed) when it cannot be written.
    static constexpr const char* kPartSuffix = ".part";
    bool writeFileAtomically(const std::string& path, const void* data, std::size_t size) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool createDirectory(const std::string& path) const;

private:
    FileUtils();
    std::string locate(const std::string& filename) const;
    MissObserver missObserver_;
    FoundObserver foundObserver_;
    std::string contentRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
