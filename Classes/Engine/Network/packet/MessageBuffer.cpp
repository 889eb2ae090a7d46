/*
 * Moves numbers, byte arrays and strings in and out of one storage array at a shared cursor. A put
 * or get first asks fits, with capacity as the end for writing and limit for reading, and only
 * then touches data. A refused call leaves the cursor where it was and sets overrun, so a later,
 * smaller call may still succeed. That is why packPacket can test hasOverrun once instead of each
 * put reporting back.
 */
#include "Engine/Network/packet/MessageBuffer.h"

#include "engine/base/Log.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

MessageBuffer::MessageBuffer() = default;

MessageBuffer::MessageBuffer(int capacity_) {
    if (capacity_ < 0) {
        engine::logAssert(kOverrunReport, __FUNCTION__, __LINE__);
        capacity_ = 0;
    }
    capacity = capacity_;
    // A writing buffer reads as zeros, never as stale heap bytes.
    limit = capacity_;
    data = capacity_ > 0 ? new char[capacity_]() : nullptr;
}

// The array must come from new[], because freeData releases it with delete[], and it must not be
// the current data, which is freed first.
void MessageBuffer::adopt(char* owned, int count) {
    freeData();
    data = owned;
    capacity = limit = count;
    position = 0;
    overrun = false;
}

void MessageBuffer::reload(const char* bytes, int count) {
    // The bytes may be this buffer's own (a reply re-read from itself): copy before freeing.
    if (bytes != nullptr && bytes == data) {
        // The copy goes to the heap even for a small count, since the source may be the inline
        // bytes themselves.
        char* copy = count > 0 ? new char[count] : nullptr;
        if (count > 0) std::memcpy(copy, bytes, static_cast<size_t>(count));
        adopt(copy, count > 0 ? count : 0);
        return;
    }
    freeData();
    capacity = limit = position = 0;
    // takeCopy leaves this flag alone, so an old overrun would otherwise mark the new content as
    // short.
    overrun = false;
    takeCopy(bytes, count);
}

void MessageBuffer::reportBadCopy() { engine::logAssert(kOverrunReport, "takeCopy", __LINE__); }

// The sum is made in long long so a huge count cannot wrap: position 10 plus 2147483647 stays
// above end. A count of 0 passes even without storage; callers pass -1 to have a bad argument
// reported.
bool MessageBuffer::fits(long long count, int end, const char* function, int line) const {
    if (count < 0 || (data == nullptr && count > 0) || static_cast<long long>(position) + count > end) {
        engine::logAssert(kOverrunReport, function, line);
        overrun = true;
        return false;
    }
    return true;
}

unsigned long long MessageBuffer::readBigEndian(int count) {
    unsigned long long value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(data[position++]);
    return value;
}

// Highest byte first: 0x1234 with count 2 stores 0x12, then 0x34. Higher bits are cut off, so
// putByte(300) stores 44.
void MessageBuffer::writeBigEndian(unsigned long long value, int count) {
    for (int i = count - 1; i >= 0; --i) data[position++] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void MessageBuffer::putByte(int value) {
    if (!fits(1, capacity, __FUNCTION__, __LINE__)) return;
    writeBigEndian(static_cast<unsigned int>(value), 1);
}

void MessageBuffer::putShort(int value) {
    if (!fits(2, capacity, __FUNCTION__, __LINE__)) return;
    writeBigEndian(static_cast<unsigned int>(value), 2);
}

void MessageBuffer::putInt(int value) {
    if (!fits(4, capacity, __FUNCTION__, __LINE__)) return;
    writeBigEndian(static_cast<unsigned int>(value), 4);
}

void MessageBuffer::putLong(long long value) {
    if (!fits(8, capacity, __FUNCTION__, __LINE__)) return;
    writeBigEndian(static_cast<unsigned long long>(value), 8);
}

void MessageBuffer::putBytes(const char* bytes, int count) {
    if (count > 0 && bytes == nullptr) count = -1;
    if (!fits(count, capacity, __FUNCTION__, __LINE__)) return;
    if (count > 0) std::memcpy(data + position, bytes, static_cast<size_t>(count));
    position += count;
}

void MessageBuffer::putByteArray(const char* bytes, int count) {
    // A length the 16-bit field cannot carry would desynchronise the peer's reader.
    if (count > 0xFFFF || (count > 0 && bytes == nullptr)) count = -1;
    // Prefix and bytes are checked as one block, so a length is never written without its content.
    // A count of 0 writes just two zero bytes.
    if (!fits(count < 0 ? -1 : count + 2LL, capacity, __FUNCTION__, __LINE__)) return;
    writeBigEndian(static_cast<unsigned int>(count), 2);
    if (count > 0) std::memcpy(data + position, bytes, static_cast<size_t>(count));
    position += count;
}

void MessageBuffer::putString(const std::string& text) {
    // Longer than the 16-bit length allows: putByteArray reports and drops it.
    const int count = text.size() > 0xFFFF ? 0x10000 : static_cast<int>(text.size());
    putByteArray(text.data(), count);
}

int MessageBuffer::getByte() {
    if (!fits(1, limit, __FUNCTION__, __LINE__)) return 0;
    return static_cast<int>(readBigEndian(1));
}

bool MessageBuffer::getBool() {
    if (!fits(1, limit, __FUNCTION__, __LINE__)) return false;
    return readBigEndian(1) == 1;
}

short MessageBuffer::getShort() {
    if (!fits(2, limit, __FUNCTION__, __LINE__)) return 0;
    // The 16 bits are taken as signed: FF FE gives -2 here and 65534 from getUnsignedShort.
    return static_cast<short>(static_cast<uint16_t>(readBigEndian(2)));
}

int MessageBuffer::getUnsignedShort() {
    if (!fits(2, limit, __FUNCTION__, __LINE__)) return 0;
    return static_cast<int>(readBigEndian(2));
}

int MessageBuffer::getInt() {
    if (!fits(4, limit, __FUNCTION__, __LINE__)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(readBigEndian(4)));
}

long long MessageBuffer::getLong() {
    if (!fits(8, limit, __FUNCTION__, __LINE__)) return 0;
    return static_cast<long long>(readBigEndian(8));
}

double MessageBuffer::readDouble() {
    uint64_t bits = readBigEndian(8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

long long MessageBuffer::getDouble() {
    if (!fits(8, limit, __FUNCTION__, __LINE__)) return 0;
    double value = readDouble();
    // A server double outside the 64-bit range (or NaN) has no integer; converting it would be
    // undefined, so it saturates (NaN gives 0).
    if (std::isnan(value)) return 0;
    // The upper test includes 2^63 itself, one past the largest long long; the lower one is strict
    // because -2^63 still fits.
    if (value >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
    if (value < -9223372036854775808.0) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

double MessageBuffer::getDoubleA() {
    if (!fits(8, limit, __FUNCTION__, __LINE__)) return 0.0;
    return readDouble();
}

char* MessageBuffer::getBytes(int count) {
    if (!fits(count, limit, __FUNCTION__, __LINE__)) return nullptr;
    // A count of 0 still returns a one-byte array to free, so null means failure and nothing else.
    char* out = new char[count > 0 ? count : 1];
    if (count > 0) std::memcpy(out, data + position, static_cast<size_t>(count));
    position += count;
    return out;
}

char* MessageBuffer::getCharArray(int& count) {
    count = 0;
    if (!fits(2, limit, __FUNCTION__, __LINE__)) return nullptr;
    const int start = position;
    const int n = static_cast<int>(readBigEndian(2));
    if (!fits(n, limit, __FUNCTION__, __LINE__)) {
        // With 00 05 and only three bytes behind it, the length has been read but the array
        // refused; the cursor goes back before the length.
        position = start; // the whole array or nothing
        return nullptr;
    }
    char* out = new char[n > 0 ? n : 1];
    if (n > 0) std::memcpy(out, data + position, static_cast<size_t>(n));
    position += n;
    count = n;
    return out;
}

// A refused read and a zero-length string both give an empty text; hasOverrun tells them apart.
// The explicit length keeps zero bytes inside the text.
std::string MessageBuffer::getString() {
    int n = 0;
    char* bytes = getCharArray(n);
    std::string text;
    if (bytes != nullptr) text.assign(bytes, static_cast<size_t>(n));
    delete[] bytes;
    return text;
}
