#pragma once
// A zip archive opened read-only (an expansion file): its entries by name, each read whole.
// Names that could climb out of the archive (".." parts, absolute or backslashed paths) are left
// out and logged when it opens. Reads may come from any thread.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

struct zip;

namespace engine {

class ZipArchive {
public:
    // Limits on what an archive may declare: beyond them an entry (or the archive) is refused
    // instead of allocated.
    static constexpr std::uint64_t kMaxEntryBytes = 256ull << 20;
    static constexpr std::int64_t kMaxEntries = 200000;

    // nullptr (with a log line) when the file is not a readable zip archive.
    static std::unique_ptr<ZipArchive> open(const std::string& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Whether the name is one an archive may hold: relative, no "." or ".." part, no backslash.
    static bool isSafeEntryName(const std::string& name);

    const std::string& path() const { return path_; }
    bool contains(const std::string& name) const { return entries_.count(name) > 0; }
    std::size_t size() const { return entries_.size(); }
    // The whole entry; false when it is absent, over the limit (or, logged, over maxBytes) or does
    // not read back whole.
    bool read(const std::string& name, std::string& out, std::uint64_t maxBytes = kMaxEntryBytes);

private:
    struct Entry {
        std::uint64_t index;
        std::uint64_t size;
    };
    ZipArchive(std::string path, zip* handle) : path_(std::move(path)), handle_(handle) {}

    std::string path_;
    zip* handle_;
    std::map<std::string, Entry> entries_;
    std::mutex readMutex_; // one handle: libzip reads of it may not overlap
};

} // namespace engine
