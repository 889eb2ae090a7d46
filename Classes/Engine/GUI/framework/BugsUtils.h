#pragma once

namespace fr {

// Kept for the framework's layout; it holds nothing.
class BugsUtils {
public:
    BugsUtils() {}
    ~BugsUtils() {}
};

} // namespace fr
