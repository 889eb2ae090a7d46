// Arbitrary bytes as a received stream: cut frames the way the reader does, decode each one and
// read its header and body as a reply class would.
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/PacketFactory.h"
#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const int total = static_cast<int>(size);
    int offset = 0;
    while (offset < total) {
        const int frameSize = PacketFactory::getValidSize(bytes + offset, total - offset);
        if (frameSize == PacketFactory::kFrameTooLarge || frameSize < 0 || frameSize > total - offset) break;
        std::unique_ptr<CPacket> packet(PacketFactory::analyzeData(bytes + offset, frameSize));
        if (packet) {
            CPacket reply(packet->getData(), packet->getCapacity());
            reply.parseHeader();
            while (reply.getRemaining() > 0) {
                if (reply.getString().empty()) reply.getByte();
            }
            reply.getInt(); // past the end: reported, nothing read
        }
        offset += frameSize;
    }
    // Whatever the stream, decoding a cut that is not a whole frame must fail cleanly.
    std::unique_ptr<CPacket> partial(PacketFactory::analyzeData(bytes, total));
    return 0;
}
