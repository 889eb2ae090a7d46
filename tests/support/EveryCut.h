#pragma once
// The cut-at-every-byte loop of the reader tests: `check` gets each prefix of the whole bytes,
// shortest first, with the case and the cut in the trace.
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

template <class Bytes, class Check>
void forEveryCut(const std::string& name, const Bytes& full, Check check, size_t from = 0) {
    for (size_t n = from; n < full.size(); ++n) {
        SCOPED_TRACE(name + " cut at " + std::to_string(n));
        check(Bytes(full.begin(), full.begin() + static_cast<long>(n)));
    }
}

} // namespace testing_support
