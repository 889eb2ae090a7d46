#pragma once
// Files: search paths over a resource root (folders, and zip archives mounted read-only), and the
// writable folder.
#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class ZipArchive;

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();
    virtual ~FileUtils();

    // Folder that relative search paths and file names resolve against.
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return root_; }

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Mounts a zip archive as a search path of its own; its entries are found by their names
    // inside it and read as "<archive path>/<entry name>". False (logged) when it is no archive.
    bool addSearchArchive(const std::string& archivePath, bool front = false);
    bool isArchiveMounted(const std::string& archivePath) const;
    // A full path (from fullPathForFilename) read whole, a plain file or an archive entry: the one
    // call that a worker thread may make; "" when it cannot be read or (logged) is larger than
    // maxBytes, which is then never read.
    std::string readFullPath(const std::string& fullPath, size_t maxBytes = std::numeric_limits<size_t>::max()) const;
    // The same into out; false when it cannot be read or is larger than maxBytes.
    bool readFullPath(const std::string& fullPath, std::string& out, size_t maxBytes) const;

    // Full path of the first match through the search paths, then the root; "" when missing.
    // An absolute path is returned as it is when the file exists.
    virtual std::string fullPathForFilename(const std::string& filename);
    bool isFileExist(const std::string& filename);
    // fullPathForFilename for art asked for again and again (a sprite's picture, a sheet): a name
    // found nowhere is remembered as missing too, until the root or the search paths change or a
    // file is written or removed here. A file put there behind this class's back is found only after
    // such a change; absolute paths (downloads) are always asked of the file system.
    std::string fullPathForArt(const std::string& filename);
    // Changes whenever the full paths found may have changed (root, search paths, a file written
    // or removed here, this object made or destroyed): a relative name's full path found before
    // is still its answer while this stays.
    static unsigned long long lookupRevision();
    // Whole file, binary; "" when missing (check isFileExist to tell an empty file apart).
    std::string getDataFromFile(const std::string& filename, size_t maxBytes = std::numeric_limits<size_t>::max());
    std::string getStringFromFile(const std::string& filename) { return getDataFromFile(filename); }
    // The whole file at fullPath in one sized read. False when it cannot be read, or (logged) when
    // it is larger than maxBytes, which is then never read.
    static bool readFile(const std::string& fullPath, std::string& out,
                         size_t maxBytes = std::numeric_limits<size_t>::max());

    // Always ends with '/'. Created when set.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    // Writes through a temporary file and a rename, so a reader never sees half a file.
    bool writeStringToFile(const std::string& data, const std::string& fullPath, int mode = 0644);
    bool removeFile(const std::string& fullPath);
    bool createDirectory(const std::string& fullPath);

    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

private:
    FileUtils();
    std::string resolveDir(const std::string& dir) const;
    // The mounted archive a full path lies in, with the entry name; nullptr when none.
    std::shared_ptr<ZipArchive> archiveOf(const std::string& fullPath, std::string* entry) const;

    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writable_;
    // Forgets every full path found and all art found missing.
    void forgetLookups();

    std::unordered_map<std::string, std::string> cache_;
    std::unordered_set<std::string> missingArt_;
    // By the archive's path. Changed on the main thread only, under the lock, which worker
    // threads' readFullPath takes too; a reader keeps its archive alive while it reads.
    std::map<std::string, std::shared_ptr<ZipArchive>> archives_;
    mutable std::mutex archivesMutex_;
};

} // namespace engine
