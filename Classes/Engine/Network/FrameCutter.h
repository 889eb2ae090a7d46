#pragma once
// Cuts a received byte stream into whole frames: the socket client's reader appends what each
// read gives and takes frames from the front; the bytes of a frame not yet whole stay buffered.
// One thread at a time.
#include <cstddef>
#include <vector>

class FrameCutter {
public:
    enum class Status { Frame, NeedMore, TooLarge };

    void append(const char* bytes, int count);
    // The whole frame at the front (pointer valid until the next append, consume or clear), or
    // NeedMore, or TooLarge when its length field breaks the codec's limit (the stream cannot be
    // trusted past it).
    Status front(const char*& frame, int& size) const;
    // Drops the frame front() gave.
    void consume(int size);
    void clear();
    size_t buffered() const { return bytes.size() - start; }

private:
    std::vector<char> bytes;
    size_t start = 0; // consumed bytes at the front of bytes
};
