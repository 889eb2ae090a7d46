#pragma once
// Files the start-up downloads (expansion files, the theme pack): a downloaded body goes to a
// temporary file beside its place and is renamed into place only when whole.
#include <cstdint>
#include <string>

namespace engine {
class HttpResponse;
}

bool fileExists(const std::string& path);
// False, with a log line and no file left behind, when the body is not of the expected size
// (when one is given) or cannot be written.
bool storeDownloadedFile(engine::HttpResponse* response, const std::string& path, int64_t expectedSize);
