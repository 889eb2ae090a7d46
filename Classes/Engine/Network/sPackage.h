#pragma once
// One queued frame.
#include <vector>

struct sPackage {
    std::vector<char> bytes; // exactly one frame
    int size = 0;            // the frame length
    int offset = 0;          // bytes of it already written (send queue only)
};
