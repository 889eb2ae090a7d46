#pragma once
// A fixed-capacity byte buffer with one cursor. Numbers are big-endian; strings and byte arrays
// carry an unsigned 16-bit length. The buffer never grows and never touches a byte outside its
// storage: an operation that does not fit is reported and does nothing.
#include <cstddef>
#include <cstring>
#include <string>

class MessageBuffer {
public:
    // The assertion text of every put or get that does not fit.
    static constexpr const char* kOverrunReport = "IndexOutOfBoundsException";

    MessageBuffer();                      // no storage: an empty packet never written
    explicit MessageBuffer(int capacity); // for writing
    // Inline with the copy and the free: every received frame makes and drops one.
    MessageBuffer(const char* bytes, int count) { takeCopy(bytes, count); } // for reading: a private copy
    virtual ~MessageBuffer() { freeData(); }

    MessageBuffer(const MessageBuffer&) = delete;
    MessageBuffer& operator=(const MessageBuffer&) = delete;

    // Frees the storage, then takes a private copy of the bytes as the readable content.
    void reload(const char* bytes, int count);

    void putByte(int value);
    void putShort(int value);
    void putInt(int value);
    void putLong(long long value);
    void putBytes(const char* bytes, int count);
    void putByteArray(const char* bytes, int count); // 16-bit length, then the bytes
    void putString(const std::string& text);         // as putByteArray, no terminator

    int getByte();          // 0..255
    bool getBool();         // true only for a byte of exactly 1
    short getShort();       // 0 when fewer than 2 bytes are left
    int getUnsignedShort(); // 0..65535
    int getInt();
    long long getLong();
    long long getDouble();          // the double, truncated toward zero
    double getDoubleA();            // the double itself
    char* getBytes(int count);      // new[] array the caller frees; null when it does not fit
    char* getCharArray(int& count); // 16-bit length first; null and count 0 when it does not fit
    std::string getString();

    int getCapacity() const { return capacity; }
    int getLimit() const { return limit; }
    int getPosition() const { return position; }
    // Readable bytes left before the limit; check counts from a server against it.
    int getRemaining() const { return limit - position; }
    // Set by the first put or get that did not fit (sticky until reload): a reply reader tests it
    // to tell a whole body from a short one.
    bool hasOverrun() const { return overrun; }

protected:
    // A received payload up to this size lives inside the buffer object, so a small reply costs
    // one allocation (the packet) instead of two.
    static constexpr int kInlineBytes = 256;

    // Storage for count bytes: the inline bytes when they fit, else a new[] array.
    char* allocate(int count) { return count <= kInlineBytes ? inlineBytes : new char[count]; }
    // Frees the storage (unless inline); data becomes null.
    void freeData() {
        if (data != inlineBytes) delete[] data;
        data = nullptr;
    }
    // Takes a new[] array of count readable bytes as the content, cursor at 0.
    void adopt(char* owned, int count);

    // True when count bytes fit after the cursor below end; reports otherwise.
    bool fits(long long count, int end, const char* function, int line) const;

    int capacity = 0;
    int limit = 0;
    char* data = nullptr;
    int position = 0;
    mutable bool overrun = false;
    alignas(16) char inlineBytes[kInlineBytes];

private:
    void takeCopy(const char* bytes, int count) {
        if (count < 0 || (count > 0 && bytes == nullptr)) {
            reportBadCopy();
            count = 0;
        }
        capacity = limit = count;
        position = 0;
        data = count > 0 ? allocate(count) : nullptr;
        if (count > 0) std::memcpy(data, bytes, static_cast<size_t>(count));
    }
    // The overrun report of a copy given a negative count or no bytes.
    static void reportBadCopy();
    unsigned long long readBigEndian(int count); // caller has checked the bounds
    void writeBigEndian(unsigned long long value, int count);
    double readDouble();
};
