/*
 * Turns outgoing packets into frames and received frames back into packets. On the receiving side
 * getValidSize tells from the first bytes how long the front frame is, and analyzeData then takes
 * that whole frame, inflates it if its header says so, and returns a packet with controller and
 * command filled in. On the sending side packPacket builds a narrow, uncompressed frame from a
 * packet's written body. The functions keep no state between calls, so buffering a partial frame
 * is the caller's work.
 */
#include "Engine/Network/packet/PacketFactory.h"

#include "Engine/Network/packet/CPacket.h"
#include "engine/base/Log.h"
#include "engine/base/ZipUtils.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {
constexpr int kNarrowHeader = 3; // header byte + 16-bit length
constexpr int kWideHeader = 5;   // header byte + 32-bit length
constexpr int kReplyHeader = 4;  // controller, command (2), error byte
} // namespace

// A bit number outside 0..7 leaves the byte as it was.
void PacketFactory::setBit(unsigned char& byte, int n, bool on) {
    if (n < 0 || n > 7) return;
    if (on)
        byte = static_cast<unsigned char>(byte | (1u << n));
    else
        byte = static_cast<unsigned char>(byte & ~(1u << n));
}

// Bits 7 and 4 are set in each header: the plain narrow form is 0x90, a wide length makes it 0x98
// and compression 0xB0.
unsigned char PacketFactory::genHeader(bool wideLength, bool compressed) {
    unsigned char header = 0;
    setBit(header, 7, true);
    setBit(header, 6, false);
    setBit(header, kBitCompressed, compressed);
    setBit(header, 4, true);
    setBit(header, kBitWideLength, wideLength);
    return header;
}

void PacketFactory::putShortAt(char* buffer, int& pos, short value) {
    const auto v = static_cast<uint16_t>(value);
    buffer[pos++] = static_cast<char>(v >> 8);
    buffer[pos++] = static_cast<char>(v & 0xFF);
}

void PacketFactory::putIntAt(char* buffer, int& pos, int value) {
    const auto v = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) buffer[pos++] = static_cast<char>((v >> shift) & 0xFF);
}

// Refuses before allocating, so a null result leaves nothing to free. The packet is only read and
// stays with the caller.
char* PacketFactory::packPacket(CPacket* packet, int& outLength) {
    outLength = 0;
    if (packet == nullptr) return nullptr;
    if (packet->hasOverrun()) {
        // Some field was dropped, so the peer would misread the rest of the body.
        engine::log("packPacket: body overran its %d-byte capacity; command %d not sent", packet->getCapacity(),
                    packet->getCommandId());
        return nullptr;
    }
    const int body = packet->getSize();
    if (body < 0 || body > kMaxRequestBody) {
        engine::log("packPacket: body of %d bytes does not fit a frame; command %d not sent", body,
                    packet->getCommandId());
        return nullptr;
    }
    // Six bytes surround the body: header (1), length (2), controller (1) and command (2).
    char* frame = new char[body + 6];
    int pos = 0;
    frame[pos++] = static_cast<char>(genHeader(false, false));
    // The length counts what follows it, so a 10-byte body gives 13 in a 16-byte frame. Above
    // 32767 the short turns negative, but putShortAt writes the same 16 bits and the reader takes
    // them as unsigned.
    putShortAt(frame, pos, static_cast<short>(body + 3));
    frame[pos++] = static_cast<char>(packet->getControllerId() & 0xFF);
    putShortAt(frame, pos, packet->getCommandId());
    if (body > 0) std::memcpy(frame + pos, packet->getData(), static_cast<size_t>(body));
    outLength = body + 6;
    return frame;
}

// The result counts the header as well: a wide length field of 256 gives 261. Negative results are
// the two status codes, so test them before using the value as a size.
int PacketFactory::getValidSize(const char* bytes, int count) {
    if (bytes == nullptr || count < 1) return kNeedMoreBytes;
    unsigned char header = static_cast<unsigned char>(bytes[0]);
    long long size;
    if (getBit(header, kBitWideLength)) {
        if (count < kWideHeader) return kNeedMoreBytes;
        // Going through uint32_t keeps a length with its top bit set positive, and long long
        // leaves room to add the header; the limit test then sees the real size.
        size = static_cast<long long>(static_cast<uint32_t>(getIntAt(bytes, 1))) + kWideHeader;
    } else {
        if (count < kNarrowHeader) return kNeedMoreBytes;
        size = static_cast<long long>(getShortAt(bytes, 1)) + kNarrowHeader;
    }
    if (size > kMaxFrameBytes) return kFrameTooLarge;
    return static_cast<int>(size);
}

namespace {
size_t inflateGuess(const unsigned char* wire, size_t length) {
    // gzip keeps the inflated length (mod 2^32) in its last four bytes, little-endian.
    if (length >= 18 && wire[0] == 0x1F && wire[1] == 0x8B) {
        const size_t told = size_t(wire[length - 4]) | size_t(wire[length - 3]) << 8 | size_t(wire[length - 2]) << 16 |
                            size_t(wire[length - 1]) << 24;
        if (told > 0) return told;
    }
    // Without a usable trailer, 1000 compressed bytes give 20480 and 5000 give 40000.
    return std::max(PacketFactory::kInflateGuess, length * PacketFactory::kInflateRatioGuess);
}
} // namespace

CPacket* PacketFactory::analyzeData(const char* frame, int count) {
    if (frame == nullptr || count < kNarrowHeader) {
        engine::log("analyzeData: incomplete frame (%d bytes buffered); dropped", count);
        return nullptr;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(frame);
    const unsigned char header = bytes[0];
    const bool compressed = (header >> kBitCompressed) & 1u;
    const bool wide = (header >> kBitWideLength) & 1u;
    const int headerSize = wide ? kWideHeader : kNarrowHeader;
    if (count < headerSize) {
        engine::log("analyzeData: incomplete frame (%d bytes buffered); dropped", count);
        return nullptr;
    }
    const long long wireLength = wide ? static_cast<long long>(static_cast<uint32_t>(getIntAt(frame, 1)))
                                      : static_cast<long long>(getShortAt(frame, 1));
    // Tested before completeness, so an oversized length is reported as such and not as a frame
    // still short of bytes.
    if (wireLength + headerSize > kMaxFrameBytes) {
        engine::log("analyzeData: frame length above the limit of %lld bytes; dropped", kMaxFrameBytes);
        return nullptr;
    }
    // Only a shortage is refused; bytes after the frame are ignored.
    if (wireLength + headerSize > count) {
        engine::log("analyzeData: incomplete frame (%d bytes buffered); dropped", count);
        return nullptr;
    }
    const unsigned char* wire = bytes + headerSize;
    const int length = static_cast<int>(wireLength);

    // Holding the packet here frees it on the early returns below; release hands it to the caller
    // at the end.
    std::unique_ptr<CPacket> packet;
    if (compressed) {
        // Sized from the gzip trailer or a generous ratio, so most replies inflate without
        // regrowing; the array becomes the packet's storage as it is.
        size_t produced = 0;
        std::unique_ptr<char[]> inflated = engine::ZipUtils::inflateMemory(
            wire, static_cast<size_t>(length), inflateGuess(wire, static_cast<size_t>(length)),
            static_cast<size_t>(kMaxFrameBytes), produced);
        if (!inflated) {
            engine::log("analyzeData: compressed frame of %d bytes cannot be inflated; dropped", length);
            return nullptr;
        }
        packet = std::make_unique<CPacket>();
        // The array changes owner without a copy, and freeData will delete it with the packet.
        packet->adopt(inflated.release(), static_cast<int>(produced));
    } else if (length >= kReplyHeader) {
        packet = std::make_unique<CPacket>(reinterpret_cast<const char*>(wire), length);
    }
    // A plain payload under four bytes made no packet at all, while an inflated one can be
    // measured only now. Capacity equals the payload size on both paths. This check also covers
    // the three bytes read below.
    if (!packet || packet->getCapacity() < kReplyHeader) {
        engine::log("analyzeData: payload of %d bytes is shorter than a reply header; dropped",
                    packet ? packet->getCapacity() : length);
        return nullptr;
    }
    // Controller and command straight from the payload; the cursor stays after them. A plain
    // payload's are read from the frame, whose bytes the copy holds: reading the copy just
    // written stalls until the copy's stores land.
    const char* payload = compressed ? packet->getData() : reinterpret_cast<const char*>(wire);
    packet->controllerId = static_cast<unsigned char>(payload[0]);
    packet->commandId = static_cast<short>(static_cast<uint16_t>(getShortAt(payload, 1)));
    // Controller and command take three bytes, so the next get returns the error byte.
    packet->position = 3;
    return packet.release();
}
