#pragma once
// Shared body of the reply-reader fuzz targets: the input is a whole reply payload (controller,
// command, error byte, body), as the frame codec hands it over.
#include "engine/base/Log.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    return 0;
}

template <class Reply, class SetUp, class Use> void fuzzReply(const uint8_t* data, size_t size, SetUp setUp, Use use) {
    Reply reply(reinterpret_cast<const char*>(data), static_cast<int>(size));
    setUp(reply);
    if (reply.readData()) use(reply);
}
