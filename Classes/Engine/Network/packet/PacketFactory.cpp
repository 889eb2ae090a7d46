#include "Engine/Network/packet/PacketFactory.h"

#include "Engine/Network/packet/CPacket.h"
#include "engine/base/Log.h"
#include "engine/base/ZipUtils.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
constexpr int kNarrowHeader = 3; // header byte + 16-bit length
constexpr int kWideHeader = 5;   // header byte + 32-bit length
constexpr int kReplyHeader = 4;  // controller, command (2), error byte
} // namespace

bool PacketFactory::getBit(unsigned char& byte, int n) {
    if (n < 0 || n > 7) return false;
    return (byte >> n) & 1u;
}

void PacketFactory::setBit(unsigned char& byte, int n, bool on) {
    if (n < 0 || n > 7) return;
    if (on)
        byte = static_cast<unsigned char>(byte | (1u << n));
    else
        byte = static_cast<unsigned char>(byte & ~(1u << n));
}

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

int PacketFactory::getShortAt(const char* buffer, int pos) {
    const auto* b = reinterpret_cast<const unsigned char*>(buffer) + pos;
    return (b[0] << 8) | b[1];
}

int PacketFactory::getIntAt(const char* buffer, int pos) {
    const auto* b = reinterpret_cast<const unsigned char*>(buffer) + pos;
    const uint32_t v = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
    return static_cast<int32_t>(v);
}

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
    char* frame = new char[body + 6];
    int pos = 0;
    frame[pos++] = static_cast<char>(genHeader(false, false));
    putShortAt(frame, pos, static_cast<short>(body + 3));
    frame[pos++] = static_cast<char>(packet->getControllerId() & 0xFF);
    putShortAt(frame, pos, packet->getCommandId());
    if (body > 0) std::memcpy(frame + pos, packet->getData(), static_cast<size_t>(body));
    outLength = body + 6;
    return frame;
}

int PacketFactory::getValidSize(const char* bytes, int count) {
    if (bytes == nullptr || count < 1) return kNeedMoreBytes;
    unsigned char header = static_cast<unsigned char>(bytes[0]);
    long long size;
    if (getBit(header, kBitWideLength)) {
        if (count < kWideHeader) return kNeedMoreBytes;
        size = static_cast<long long>(static_cast<uint32_t>(getIntAt(bytes, 1))) + kWideHeader;
    } else {
        if (count < kNarrowHeader) return kNeedMoreBytes;
        size = static_cast<long long>(getShortAt(bytes, 1)) + kNarrowHeader;
    }
    if (size > kMaxFrameBytes) return kFrameTooLarge;
    return static_cast<int>(size);
}

CPacket* PacketFactory::analyzeData(const char* frame, int count) {
    const int size = getValidSize(frame, count);
    if (size == kFrameTooLarge) {
        engine::log("analyzeData: frame length above the limit of %lld bytes; dropped", kMaxFrameBytes);
        return nullptr;
    }
    if (size < 0 || size > count) {
        engine::log("analyzeData: incomplete frame (%d bytes buffered); dropped", count);
        return nullptr;
    }
    unsigned char header = static_cast<unsigned char>(frame[0]);
    const bool compressed = getBit(header, kBitCompressed);
    const int headerSize = getBit(header, kBitWideLength) ? kWideHeader : kNarrowHeader;
    const char* wire = frame + headerSize;
    const int wireLength = size - headerSize;

    std::vector<unsigned char> inflated;
    const char* payload = wire;
    int payloadLength = wireLength;
    if (compressed) {
        if (!engine::ZipUtils::inflateMemory(reinterpret_cast<const unsigned char*>(wire),
                                             static_cast<size_t>(wireLength), inflated, kInflateGuess,
                                             static_cast<size_t>(kMaxFrameBytes))) {
            engine::log("analyzeData: compressed frame of %d bytes cannot be inflated; dropped", wireLength);
            return nullptr;
        }
        payload = reinterpret_cast<const char*>(inflated.data());
        payloadLength = static_cast<int>(inflated.size());
    }
    if (payloadLength < kReplyHeader) {
        engine::log("analyzeData: payload of %d bytes is shorter than a reply header; dropped", payloadLength);
        return nullptr;
    }
    auto* packet = new CPacket(payload, payloadLength);
    packet->controllerId = packet->getByte();
    packet->commandId = packet->getShort();
    return packet;
}
