#pragma once
// Not the engine's file utilities (engine::FileUtils): an empty class of the framework.

namespace fr {

class FileUtils {
public:
    FileUtils() {}
    ~FileUtils() {}
};

} // namespace fr
