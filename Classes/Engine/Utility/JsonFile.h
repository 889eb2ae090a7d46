#pragma once
// JSON files of the resource pack. For a configuration file the refreshed copy stored in the
// user defaults under its name without folders wins over the packaged file.
#include <memory>
#include <rapidjson/document.h>

namespace jsonfile {

// Parses the named file; nullptr when it is missing or not JSON.
std::unique_ptr<rapidjson::Document> load(const char* path);
// The packaged file alone, whatever copy is stored: for files whose values (settings, addresses)
// must never come from a download.
std::unique_ptr<rapidjson::Document> loadPackaged(const char* path);

} // namespace jsonfile
