#pragma once
// Shared body of the reply-reader fuzz targets: the input is a whole reply payload (controller,
// command, error byte, body), as the frame codec hands it over.
#include "FreshProcess.h"
#include "engine/base/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink(engine::dropLogLine);
    return 0;
}

template <class Reply, class SetUp, class Use> void fuzzReply(const uint8_t* data, size_t size, SetUp setUp, Use use) {
    Reply reply(reinterpret_cast<const char*>(data), static_cast<int>(size));
    setUp(reply);
    if (reply.readData()) use(reply);
}

// A reply read with nothing set up; the reader's own bounds are what is checked.
template <class Reply> void fuzzRead(const uint8_t* data, size_t size) {
    fuzzReply<Reply>(
        data, size, [](Reply&) {}, [](Reply&) {});
}

// The same, and a reply that says it was read must have been read whole.
template <class Reply> void fuzzReadWhole(const uint8_t* data, size_t size) {
    fuzzReply<Reply>(
        data, size, [](Reply&) {},
        [](Reply& r) {
            if (!r.isComplete()) std::abort();
        });
}
