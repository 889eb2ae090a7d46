/*
 * Lists a zip archive once when it opens and later reads single entries through the same libzip
 * handle. Opening filters the listing by name and declared size, so reading can reach only entries
 * that passed. The table is not changed after that, which lets lookups run without a lock, while
 * the libzip calls of a read take turns under the mutex.
 */
#include "engine/files/ZipArchive.h"

#include "engine/base/Log.h"

#include <zip.h>

namespace engine {

bool ZipArchive::isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    if (name.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    // Parts are compared whole, so "a..b" passes and "a/../b" does not. With "a/b/" the last round
    // sees an empty part at the very end and accepts it; in "a//b" the empty part lies inside and
    // is refused.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        // An empty part only as the trailing slash of a folder.
        if (part == "." || part == ".." || (part.empty() && end != name.size())) return false;
        start = end + 1;
    }
    return true;
}

std::unique_ptr<ZipArchive> ZipArchive::open(const std::string& path) {
    int error = 0;
    zip* handle = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!handle) {
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        engine::log("ZipArchive: %s not opened: %s", path.c_str(), zip_error_strerror(&why));
        zip_error_fini(&why);
        return nullptr;
    }
    // From here the archive owns the handle, so the early return below closes it through the
    // destructor.
    std::unique_ptr<ZipArchive> archive(new ZipArchive(path, handle));
    const zip_int64_t count = zip_get_num_entries(handle, 0);
    if (count < 0 || count > kMaxEntries) {
        engine::log("ZipArchive: %s not opened: %lld entries", path.c_str(), static_cast<long long>(count));
        return nullptr;
    }
    int refused = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry without a known size is skipped, since read sizes its buffer from it.
        if (zip_stat_index(handle, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE))
            continue;
        const std::string name(st.name);
        if (!isSafeEntryName(name)) {
            // Only the first ten names are logged, but all are counted: twelve refused names give
            // ten lines and a total of 12.
            if (refused++ < 10) engine::log("ZipArchive: %s: entry \"%s\" left out", path.c_str(), name.c_str());
            continue;
        }
        if (name.back() == '/') continue; // a folder
        if (st.size > kMaxEntryBytes) {
            engine::log("ZipArchive: %s: entry %s of %llu bytes left out", path.c_str(), name.c_str(),
                        static_cast<unsigned long long>(st.size));
            continue;
        }
        // When a name occurs twice, emplace keeps the first entry.
        archive->entries_.emplace(name, Entry{static_cast<std::uint64_t>(i), st.size});
    }
    if (refused > 0) engine::log("ZipArchive: %s: %d unsafe entry names left out", path.c_str(), refused);
    return archive;
}

ZipArchive::~ZipArchive() {
    // Opened read-only: nothing to write back.
    if (handle_) zip_discard(handle_);
}

bool ZipArchive::read(const std::string& name, std::string& out, std::uint64_t maxBytes) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return false;
    if (it->second.size > maxBytes) {
        engine::log("ZipArchive: %s: %s is %llu bytes, more than the %llu this reader takes", path_.c_str(),
                    name.c_str(), static_cast<unsigned long long>(it->second.size),
                    static_cast<unsigned long long>(maxBytes));
        return false;
    }
    // Held until return, so opening, reading, closing and the error text of one entry never mix
    // with another thread's.
    std::lock_guard<std::mutex> lock(readMutex_);
    zip_file_t* file = zip_fopen_index(handle_, it->second.index, 0);
    if (!file) {
        engine::log("ZipArchive: %s: %s not opened: %s", path_.c_str(), name.c_str(), zip_strerror(handle_));
        return false;
    }
    std::string data(static_cast<std::size_t>(it->second.size), '\0');
    std::uint64_t got = 0;
    // zip_fread may deliver less than asked, hence the loop. An empty entry skips it and goes
    // straight to the end check.
    while (got < it->second.size) {
        const zip_int64_t n = zip_fread(file, &data[got], it->second.size - got);
        if (n <= 0) break;
        got += static_cast<std::uint64_t>(n);
    }
    // A stream longer than declared, or a failed check sum, is no entry at all.
    char extra;
    // The extra read is needed even when the byte count fits: libzip compares the check sum only
    // on reaching the end of the data.
    const bool whole = got == it->second.size && zip_fread(file, &extra, 1) == 0;
    zip_fclose(file);
    if (!whole) {
        engine::log("ZipArchive: %s: %s does not read back whole", path_.c_str(), name.c_str());
        return false;
    }
    // The caller's string is touched only on success.
    out = std::move(data);
    return true;
}

} // namespace engine
