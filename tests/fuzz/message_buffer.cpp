// Arbitrary operations of a message buffer over an arbitrary payload: every read and write must
// stay inside the buffer whatever the counts and lengths say.
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/MessageBuffer.h"
#include "engine/base/Log.h"
#include "FreshProcess.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink(engine::dropLogLine);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    // Input: op count, that many op codes, the write buffer's capacity, then the payload.
    size_t at = 0;
    const size_t ops = size > 0 ? data[at++] % 65 : 0;
    std::vector<uint8_t> opCodes;
    for (size_t i = 0; i < ops && at < size; ++i) opCodes.push_back(data[at++]);
    const int capacity = at < size ? data[at++] : 0;
    const std::vector<char> payload(reinterpret_cast<const char*>(data) + at,
                                    reinterpret_cast<const char*>(data) + size);

    CPacket read(payload.data(), static_cast<int>(payload.size()));
    CPacket write(capacity);
    for (uint8_t op : opCodes) {
        const int arg = static_cast<int8_t>(op) * 37; // sizes and values, negative too
        switch (op % 20) {
        case 0: read.getByte(); break;
        case 1: read.getBool(); break;
        case 2: read.getShort(); break;
        case 3: read.getUnsignedShort(); break;
        case 4: read.getInt(); break;
        case 5: read.getLong(); break;
        case 6: read.getDouble(); break;
        case 7: read.getDoubleA(); break;
        case 8: delete[] read.getBytes(arg); break;
        case 9: {
            int n = 0;
            delete[] read.getCharArray(n);
            break;
        }
        case 10: read.getString(); break;
        case 11: read.parseHeader(); break;
        case 12: write.putByte(arg); break;
        case 13: write.putShort(arg * 1000); break;
        case 14: write.putInt(arg); break;
        case 15: write.putLong(arg * (1LL << 40)); break; // a multiply: a negative shifted left is undefined
        case 16:
            write.putBytes(payload.data(), payload.empty() ? 0 : arg % static_cast<int>(payload.size() + 1));
            break;
        case 17:
            write.putByteArray(payload.data(), payload.empty() ? 0 : arg % static_cast<int>(payload.size() + 1));
            break;
        case 18: write.putString(std::string(payload.begin(), payload.end())); break;
        case 19: read.reload(write.getData(), write.getSize()); break;
        }
    }
    return 0;
}
