#pragma once
// Files the start-up downloads (expansion files, the theme pack): a downloaded body goes to a
// temporary file beside its place and is renamed into place only when whole.
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class HttpResponse;
}

bool fileExists(const std::string& path);
// False, with a log line and no file left behind, when the body is not of the expected size
// (when one is given) or cannot be written.
bool storeDownloadedFile(engine::HttpResponse* response, const std::string& path, int64_t expectedSize);

// True when a file of `paths` is missing, or is `refetched` (a file fetched again every time).
bool anyToFetch(const std::vector<std::string>& paths, const std::string& refetched);

// Readies a download list to start from its first file: the resource folder made, the received
// bytes counted from zero.
void beginDownloads(unsigned& index);

// A screen's list of files to fetch in order, with their addresses and expected sizes.
struct DownloadList {
    const std::vector<std::string>& paths;
    const std::vector<std::string>& urls;
    const std::vector<int32_t>& sizes;
};

// From `index` on, skips the files already in place (`present`), adding their sizes to the
// received bytes when `count` (always after the first skip), and sends the request of the first
// missing one, answered to `target`'s `selector`. False, with `index` past the end, once the list
// is done.
bool sendNextDownload(const DownloadList& list, unsigned& index, bool count,
                      const std::function<bool(const std::string&)>& present, const char* tag, engine::Ref* target,
                      engine::SEL_HttpResponse selector);

// Stores the answer for the list's file at `index`; false when the request failed or the body is
// not the whole file.
bool storeCurrentDownload(const DownloadList& list, unsigned index, engine::Ref* answer);
