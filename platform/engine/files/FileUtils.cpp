#include "engine/files/FileUtils.h"

#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/files/ZipArchive.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
FileUtils* s_instance = nullptr;
unsigned long long s_lookupRevision = 0;

bool regularFileExists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string withSlash(std::string d) {
    if (!d.empty() && d.back() != '/') d.push_back('/');
    return d;
}

bool makeDirs(const std::string& path) {
    if (path.empty()) return false;
    std::string cur;
    for (size_t i = 0; i < path.size(); ++i) {
        cur.push_back(path[i]);
        if (path[i] == '/' || i + 1 == path.size()) {
            if (cur == "/") continue;
            if (::mkdir(cur.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}
} // namespace

FileUtils* FileUtils::getInstance() {
    if (!s_instance) {
        ++s_lookupRevision;
        s_instance = new FileUtils();
        InstanceRegistry::add("FileUtils", &FileUtils::destroyInstance);
    }
    return s_instance;
}

void FileUtils::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
    ++s_lookupRevision;
}

unsigned long long FileUtils::lookupRevision() { return s_lookupRevision; }

FileUtils::FileUtils() {
    const char* tmp = std::getenv("TMPDIR");
    writable_ = withSlash(tmp && *tmp ? tmp : "/tmp") + "brakmoor-" + std::to_string(::getuid()) + "/";
}

FileUtils::~FileUtils() = default;

void FileUtils::setResourceRoot(const std::string& dir) {
    root_ = withSlash(dir);
    forgetLookups();
}

std::string FileUtils::resolveDir(const std::string& dir) const {
    std::string d = withSlash(dir);
    if (isAbsolutePath(d)) return d;
    return root_ + d;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    // An archive left out of the new list is unmounted.
    std::lock_guard<std::mutex> lock(archivesMutex_);
    for (auto it = archives_.begin(); it != archives_.end();) {
        if (std::find(paths.begin(), paths.end(), it->first) == paths.end())
            it = archives_.erase(it);
        else
            ++it;
    }
    forgetLookups();
}

bool FileUtils::addSearchArchive(const std::string& archivePath, bool front) {
    if (isArchiveMounted(archivePath)) return true;
    std::unique_ptr<ZipArchive> archive = ZipArchive::open(archivePath);
    if (!archive) {
        engine::log("FileUtils: %s not mounted", archivePath.c_str());
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(archivesMutex_);
        archives_.emplace(archivePath, std::move(archive));
    }
    addSearchPath(archivePath, front);
    return true;
}

bool FileUtils::isArchiveMounted(const std::string& archivePath) const {
    std::lock_guard<std::mutex> lock(archivesMutex_);
    return archives_.count(archivePath) > 0;
}

std::shared_ptr<ZipArchive> FileUtils::archiveOf(const std::string& fullPath, std::string* entry) const {
    std::lock_guard<std::mutex> lock(archivesMutex_);
    for (const auto& [path, archive] : archives_) {
        if (fullPath.size() > path.size() + 1 && fullPath.compare(0, path.size(), path) == 0 &&
            fullPath[path.size()] == '/') {
            std::string name = fullPath.substr(path.size() + 1);
            if (!archive->contains(name)) continue;
            *entry = std::move(name);
            return archive;
        }
    }
    return nullptr;
}

std::string FileUtils::readFullPath(const std::string& fullPath, size_t maxBytes) const {
    std::string data;
    readFullPath(fullPath, data, maxBytes);
    return data;
}

bool FileUtils::readFullPath(const std::string& fullPath, std::string& out, size_t maxBytes) const {
    out.clear();
    std::string entry;
    if (std::shared_ptr<ZipArchive> archive = archiveOf(fullPath, &entry)) return archive->read(entry, out, maxBytes);
    return readFile(fullPath, out, maxBytes);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front)
        searchPaths_.insert(searchPaths_.begin(), path);
    else
        searchPaths_.push_back(path);
    forgetLookups();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) {
    if (filename.empty()) return "";
    std::string entry;
    if (isAbsolutePath(filename)) return regularFileExists(filename) || archiveOf(filename, &entry) ? filename : "";
    auto it = cache_.find(filename);
    if (it != cache_.end()) return it->second;
    std::string found;
    for (const auto& sp : searchPaths_) {
        if (isArchiveMounted(sp)) {
            if (archiveOf(sp + "/" + filename, &entry)) {
                found = sp + "/" + filename;
                break;
            }
            continue;
        }
        std::string candidate = resolveDir(sp) + filename;
        if (regularFileExists(candidate)) {
            found = candidate;
            break;
        }
    }
    if (found.empty() && regularFileExists(root_ + filename)) found = root_ + filename;
    if (!found.empty()) cache_[filename] = found;
    return found;
}

bool FileUtils::isFileExist(const std::string& filename) { return !fullPathForFilename(filename).empty(); }

std::string FileUtils::fullPathForArt(const std::string& filename) {
    const bool relative = !filename.empty() && !isAbsolutePath(filename);
    if (relative && missingArt_.count(filename)) return "";
    std::string full = fullPathForFilename(filename);
    if (full.empty() && relative) missingArt_.insert(filename);
    return full;
}

void FileUtils::forgetLookups() {
    ++s_lookupRevision;
    cache_.clear();
    missingArt_.clear();
}

std::string FileUtils::getDataFromFile(const std::string& filename, size_t maxBytes) {
    std::string path = fullPathForFilename(filename);
    return path.empty() ? "" : readFullPath(path, maxBytes);
}

bool FileUtils::readFile(const std::string& fullPath, std::string& out, size_t maxBytes) {
    out.clear();
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const auto size = static_cast<unsigned long long>(st.st_size);
    if (size > maxBytes) {
        engine::log("FileUtils: %s is %llu bytes, more than the %zu this reader takes", fullPath.c_str(), size,
                    maxBytes);
        ::close(fd);
        return false;
    }
    out.resize(static_cast<size_t>(size));
    size_t off = 0;
    while (off < out.size()) {
        ssize_t n = ::read(fd, &out[off], out.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // shrank while read: keep what is there
        off += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(off);
    return true;
}

std::string FileUtils::getWritablePath() const { return writable_; }

void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = withSlash(dir);
    makeDirs(writable_);
}

bool FileUtils::createDirectory(const std::string& fullPath) { return makeDirs(withSlash(fullPath)); }

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath, int mode) {
    auto slash = fullPath.rfind('/');
    if (slash != std::string::npos) makeDirs(fullPath.substr(0, slash + 1));
    std::string tmp = fullPath + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        engine::log("FileUtils: cannot write %s (%s)", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    ::fchmod(fd, static_cast<mode_t>(mode));
    size_t off = 0;
    while (off < data.size()) {
        ssize_t w = ::write(fd, data.data() + off, data.size() - off);
        if (w < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        off += static_cast<size_t>(w);
    }
    if (::close(fd) != 0 || ::rename(tmp.c_str(), fullPath.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    forgetLookups();
    return true;
}

bool FileUtils::removeFile(const std::string& fullPath) {
    forgetLookups();
    return ::unlink(fullPath.c_str()) == 0;
}

} // namespace engine
