// Frame decoding throughput beside its floors: for small frames the least any decoder must do per
// frame (cut it, one allocation, one copy of its payload), for a large frame one memcpy, and for
// compressed frames zlib inflating the same payload directly.
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/PacketFactory.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A reply payload shaped like the server's: header, then ints, doubles and short strings.
std::vector<char> replyPayload(size_t bytes) {
    std::vector<char> p = {1, 0x03, static_cast<char>(0xEA), 0};
    unsigned v = 12345;
    while (p.size() < bytes) {
        v = v * 1103515245u + 12345u;
        const char kind = static_cast<char>(v >> 28);
        if (kind < 6) {
            for (int i = 0; i < 4; ++i) p.push_back(static_cast<char>(v >> (8 * i)));
        } else if (kind < 11) {
            const char text[] = {0, 5, 'T', 'O', 'W', '_', static_cast<char>('1' + (v & 7))};
            p.insert(p.end(), text, text + sizeof text);
        } else {
            for (int i = 0; i < 8; ++i) p.push_back(i < 3 ? 0x41 : 0);
        }
    }
    p.resize(bytes);
    return p;
}

std::vector<char> frameOf(const std::vector<char>& payload, bool compressed) {
    std::vector<char> wire = payload;
    if (compressed) {
        uLongf n = compressBound(payload.size());
        wire.resize(n);
        compress2(reinterpret_cast<Bytef*>(wire.data()), &n, reinterpret_cast<const Bytef*>(payload.data()),
                  payload.size(), Z_DEFAULT_COMPRESSION);
        wire.resize(n);
    }
    const bool wide = wire.size() > 0xFFFF;
    std::vector<char> f;
    f.push_back(static_cast<char>(PacketFactory::genHeader(wide, compressed)));
    const uint32_t l = static_cast<uint32_t>(wire.size());
    if (wide)
        for (int s = 24; s >= 0; s -= 8) f.push_back(static_cast<char>(l >> s));
    else {
        f.push_back(static_cast<char>(l >> 8));
        f.push_back(static_cast<char>(l));
    }
    f.insert(f.end(), wire.begin(), wire.end());
    return f;
}

// A stream of frames: cut each one and decode it, as the client does.
void decodeStream(benchmark::State& state, const std::vector<char>& stream, size_t frames, size_t payloadBytes) {
    for (auto _ : state) {
        int offset = 0;
        const int total = static_cast<int>(stream.size());
        while (offset < total) {
            const int size = PacketFactory::getValidSize(stream.data() + offset, total - offset);
            std::unique_ptr<CPacket> p(PacketFactory::analyzeData(stream.data() + offset, size));
            benchmark::DoNotOptimize(p->getData());
            offset += size;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * frames));
    // Bytes of payload delivered, so compressed and plain runs compare on the same measure.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frames * payloadBytes));
}

struct Workload {
    size_t frames;
    size_t payloadBytes;
    bool compressed;
    std::vector<char> payload;
    std::vector<char> stream;
    std::vector<char> wire; // one compressed payload as it is on the wire
};

Workload makeWorkload(size_t frames, size_t payloadBytes, bool compressed) {
    Workload w{frames, payloadBytes, compressed, replyPayload(payloadBytes), {}, {}};
    const std::vector<char> f = frameOf(w.payload, compressed);
    for (size_t i = 0; i < frames; ++i) w.stream.insert(w.stream.end(), f.begin(), f.end());
    w.wire.assign(f.begin() + (f.size() > 0xFFFF + 3 ? 5 : 3), f.end());
    return w;
}

// Many small replies (the common case) and one large city-sized reply.
const Workload& small(bool compressed) {
    static const Workload plain = makeWorkload(1000, 200, false), packed = makeWorkload(1000, 200, true);
    return compressed ? packed : plain;
}
const Workload& large(bool compressed) {
    static const Workload plain = makeWorkload(1, 200000, false), packed = makeWorkload(1, 200000, true);
    return compressed ? packed : plain;
}

void BM_Decode(benchmark::State& state, const Workload& w) { decodeStream(state, w.stream, w.frames, w.payloadBytes); }

// Per frame: read its length, allocate its payload once, copy it, free it.
void BM_CutCopy(benchmark::State& state, const Workload& w) {
    for (auto _ : state) {
        int offset = 0;
        const int total = static_cast<int>(w.stream.size());
        while (offset < total) {
            const int size = PacketFactory::getValidSize(w.stream.data() + offset, total - offset);
            std::unique_ptr<char[]> payload(new char[size - 3]);
            std::memcpy(payload.get(), w.stream.data() + offset + 3, static_cast<size_t>(size - 3));
            benchmark::DoNotOptimize(payload.get());
            offset += size;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * w.frames));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.frames * w.payloadBytes));
}

void BM_Memcpy(benchmark::State& state, const Workload& w) {
    std::vector<char> out(w.stream.size());
    for (auto _ : state) {
        std::memcpy(out.data(), w.stream.data(), w.stream.size());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * w.frames));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.frames * w.payloadBytes));
}

// Into a buffer made once with the room the decoder gives its first inflate (a zlib stream has no
// length trailer): an output of exactly the payload's size keeps zlib off its fast loop, which
// wants slack at the end of the output.
void BM_RawInflate(benchmark::State& state, const Workload& w) {
    std::vector<unsigned char> out(
        std::max({PacketFactory::kInflateGuess, w.wire.size() * PacketFactory::kInflateRatioGuess, w.payloadBytes}));
    for (auto _ : state) {
        for (size_t i = 0; i < w.frames; ++i) {
            uLongf n = out.size();
            uncompress(out.data(), &n, reinterpret_cast<const Bytef*>(w.wire.data()), w.wire.size());
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * w.frames));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.frames * w.payloadBytes));
}

// Medians of repetitions, so one disturbed run on a shared machine does not move the figure.
constexpr int kRepetitions = 7;
#define FRAME_BENCH(function, workload, data)                                                                          \
    BENCHMARK_CAPTURE(function, workload, data)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)
FRAME_BENCH(BM_Decode, small_plain, small(false));
FRAME_BENCH(BM_CutCopy, small_plain, small(false));
FRAME_BENCH(BM_Decode, small_compressed, small(true));
FRAME_BENCH(BM_RawInflate, small_compressed, small(true));
FRAME_BENCH(BM_Decode, large_plain, large(false));
FRAME_BENCH(BM_Memcpy, large_plain, large(false));
FRAME_BENCH(BM_Decode, large_compressed, large(true));
FRAME_BENCH(BM_RawInflate, large_compressed, large(true));

} // namespace

int main(int argc, char** argv) {
    // Each workload's decoding beside its floor.
    return bench_support::runWithRatios(argc, argv, [](const std::string& workload) {
        const bool compressed = workload.find("compressed") != std::string::npos;
        const bool smallFrames = workload.rfind("small", 0) == 0;
        if (compressed) return bench_support::RatioReporter::Pair{"BM_Decode", "BM_RawInflate", "raw inflate"};
        if (smallFrames) return bench_support::RatioReporter::Pair{"BM_Decode", "BM_CutCopy", "cut+alloc+copy"};
        return bench_support::RatioReporter::Pair{"BM_Decode", "BM_Memcpy", "memcpy"};
    });
}
