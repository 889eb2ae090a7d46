#pragma once
// The frame codec: header byte, big-endian length, payload (zlib-compressed when header bit 5 is
// set; 32-bit length when bit 3 is set). The system sends 0x90 frames and never compresses.
#include <cstddef>

class CPacket;

class PacketFactory {
public:
    // Largest frame accepted from a server, and largest payload after inflation. Nothing the
    // servers send comes near it; anything larger is a broken or hostile stream.
    static constexpr long long kMaxFrameBytes = 8LL * 1024 * 1024;
    // getValidSize: too few bytes buffered to know the frame length yet.
    static constexpr int kNeedMoreBytes = -1;
    // getValidSize: the length field breaks kMaxFrameBytes; the stream cannot be trusted.
    static constexpr int kFrameTooLarge = -2;
    // Smallest first output guess when inflating; the output grows as needed up to kMaxFrameBytes.
    static constexpr size_t kInflateGuess = 20480;
    // Without a gzip trailer the first guess is this many times the compressed length (replies
    // of repeated records inflate about this far), and at least kInflateGuess.
    static constexpr size_t kInflateRatioGuess = 8;
    // Largest request body a frame carries: the 16-bit length also counts controller and command.
    static constexpr int kMaxRequestBody = 0xFFFF - 3;

    static constexpr int kBitCompressed = 5;
    static constexpr int kBitWideLength = 3;

    static bool getBit(unsigned char& byte, int n) { return n >= 0 && n <= 7 && ((byte >> n) & 1u); }
    static void setBit(unsigned char& byte, int n, bool on);
    static unsigned char genHeader(bool wideLength, bool compressed);

    static void putShortAt(char* buffer, int& pos, short value);
    static void putIntAt(char* buffer, int& pos, int value);
    // Inline: the reader cuts every frame with them.
    static int getShortAt(const char* buffer, int pos) { // unsigned, 0..65535
        const auto* b = reinterpret_cast<const unsigned char*>(buffer) + pos;
        return (b[0] << 8) | b[1];
    }
    static int getIntAt(const char* buffer, int pos) {
        const auto* b = reinterpret_cast<const unsigned char*>(buffer) + pos;
        return static_cast<int>((static_cast<unsigned>(b[0]) << 24) | (static_cast<unsigned>(b[1]) << 16) |
                                (static_cast<unsigned>(b[2]) << 8) | b[3]);
    }

    // The frame of an outgoing packet as a new[] array the caller frees; null (outLength 0)
    // when the body does not fit a 16-bit length or a put overran the packet (a cut body).
    static char* packPacket(CPacket* packet, int& outLength);

    // The length of the frame at the front of the buffer, kNeedMoreBytes when too few bytes are
    // buffered to know it, or kFrameTooLarge.
    static int getValidSize(const char* bytes, int count);

    // One whole frame to a new packet (caller destroys it) with controller and command read, or
    // null when the frame is malformed (logged; the frames behind it are not affected).
    static CPacket* analyzeData(const char* frame, int count);
};
