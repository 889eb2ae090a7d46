/*
 * Formats printf-style lines and hands each to one process-wide sink, or to stderr when none is
 * set. setLogSink swaps the sink under a mutex and updates the flag that lets log() return before
 * formatting.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
// Built on first use, so a log call from another file's static initialiser still finds it
// constructed.
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
// Read before formatting, without the lock: a line is formatted only for a sink that keeps it.
std::atomic<bool> s_dropping{false};
// target() matches only a sink holding a plain function pointer; a lambda that calls dropLogLine
// is not recognised and lines are still formatted for it.
bool drops(const LogSink& sink) {
    using Plain = void (*)(const std::string&);
    const Plain* target = sink.target<Plain>();
    return target && *target == &dropLogLine;
}
void emit(const std::string& line) {
    LogSink sink;
    {
        // The sink is copied under the lock and called outside it, since a sink that logs or
        // replaces itself would otherwise deadlock.
        std::lock_guard<std::mutex> lock(sinkMutex());
        sink = currentSink();
    }
    if (sink) {
        sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}
} // namespace

namespace {
std::string formatList(const char* format, va_list args) {
    va_list copy;
    // The measuring pass consumes its argument list, so it gets a copy and the writing pass keeps
    // the original.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        // One extra byte for the terminator: "ab" measures 2, needs 3 and yields 2 characters.
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        text.assign(buf.data(), static_cast<size_t>(n));
    }
    return text;
}
} // namespace

void dropLogLine(const std::string&) {}

void log(const char* format, ...) {
    if (s_dropping.load(std::memory_order_relaxed)) return;
    va_list args;
    va_start(args, format);
    const std::string line = formatList(format, args);
    va_end(args);
    emit(line);
}

std::string formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatList(format, args);
    va_end(args);
    return text;
}

void logAssert(const char* message, const char* function, int line) {
    log("%s function:%s line:%d", message ? message : "", function ? function : "", line);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    s_dropping.store(drops(currentSink()), std::memory_order_relaxed);
    return previous;
}

} // namespace engine
