/*
 * Received bytes collect at the back of one vector, and consuming moves an offset, so taking a
 * frame usually shifts nothing. front() only looks: the caller passes the size it gave to
 * consume() to reach the next frame.
 */
#include "Engine/Network/FrameCutter.h"

#include "Engine/Network/packet/PacketFactory.h"

void FrameCutter::append(const char* data, int count) {
    if (data == nullptr || count <= 0) return;
    // Drop consumed bytes once they are most of the buffer, so cutting stays linear.
    if (start > 0 && start * 2 >= bytes.size()) {
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(start));
        start = 0;
    }
    bytes.insert(bytes.end(), data, data + count);
}

FrameCutter::Status FrameCutter::front(const char*& frame, int& size) const {
    frame = nullptr;
    size = 0;
    const char* at = bytes.data() + start;
    const int have = static_cast<int>(bytes.size() - start);
    const int length = PacketFactory::getValidSize(at, have);
    if (length == PacketFactory::kFrameTooLarge) return Status::TooLarge;
    if (length < 0 || have < length) return Status::NeedMore;
    frame = at;
    size = length;
    return Status::Frame;
}

void FrameCutter::consume(int size) {
    if (size <= 0) return;
    // Clamped to what is buffered: with 4 bytes left, consume(10) advances start by 4, so
    // buffered() cannot wrap below zero.
    start += static_cast<size_t>(size) > buffered() ? buffered() : static_cast<size_t>(size);
    if (start == bytes.size()) {
        bytes.clear();
        start = 0;
    }
}

void FrameCutter::clear() {
    bytes.clear();
    start = 0;
}
