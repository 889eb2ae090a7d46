// Arbitrary bytes as a received stream, handed to the socket client's own frame cutter in reads
// of a size the input chooses; each whole frame is decoded as the reader does and read as a reply
// class would.
#include "Engine/Network/FrameCutter.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/PacketFactory.h"
#include "engine/base/Log.h"
#include "FreshProcess.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink(engine::dropLogLine);
    return 0;
}

namespace {
void readReply(const CPacket& packet) {
    CPacket reply(packet.getData(), packet.getCapacity());
    reply.parseHeader();
    while (reply.getRemaining() > 0) {
        if (reply.getString().empty()) reply.getByte();
    }
    reply.getInt(); // past the end: reported, nothing read
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    if (size == 0) return 0;
    // The first byte is the read size (1 to 256), as TCP may split the stream anywhere.
    const int chunk = data[0] + 1;
    const char* bytes = reinterpret_cast<const char*>(data) + 1;
    const int total = static_cast<int>(size - 1);
    FrameCutter cutter;
    for (int offset = 0; offset < total; offset += chunk) {
        cutter.append(bytes + offset, total - offset < chunk ? total - offset : chunk);
        for (;;) {
            const char* frame = nullptr;
            int length = 0;
            const FrameCutter::Status status = cutter.front(frame, length);
            if (status == FrameCutter::Status::TooLarge) return 0; // the reader closes here
            if (status == FrameCutter::Status::NeedMore) break;
            std::unique_ptr<CPacket> packet(PacketFactory::analyzeData(frame, length));
            if (packet) readReply(*packet);
            cutter.consume(length);
        }
    }
    // Whatever the stream, decoding a cut that is not a whole frame must fail cleanly.
    std::unique_ptr<CPacket> partial(PacketFactory::analyzeData(bytes, total));
    return 0;
}
