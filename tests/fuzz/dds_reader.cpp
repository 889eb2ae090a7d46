// Any bytes given to the DDS reader: refused or decoded, never read outside the buffer.
#include "Game/ResMgr/CustomImage.h"
#include "FreshProcess.h"
#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <climits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    // The reader says why it refuses each picture: a line per input would drown the run's own output.
    engine::setLogSink(engine::dropLogLine);
    if (size > static_cast<size_t>(INT_MAX)) return 0;
    auto* image = new CustomImage();
    if (image->initWithImageData(data, static_cast<int>(size))) {
        // Every level lies inside the decoded pixels.
        volatile unsigned sum = 0;
        for (int i = 0; i < image->getNumberOfMipmaps(); ++i) {
            const MipmapInfo& m = image->getMipmaps()[i];
            if (m.len > 0) sum = sum + m.address[0] + m.address[m.len - 1];
        }
    }
    image->release();
    return 0;
}
