#pragma once
// The engine's log call. Free-form text; never aborts. Tests capture it through a sink.
#include <functional>
#include <string>

namespace engine {

// printf-style; the format must be a literal of the caller (never text from a file or server).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf into a string of the needed length, under the same rule for the format.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The assertion report: logs "%s function:%s line:%d" and carries on.
void logAssert(const char* message, const char* function, int line);

// Replaces where log lines go (stderr by default). Returns the previous sink.
using LogSink = std::function<void(const std::string& line)>;
LogSink setLogSink(LogSink sink);

// The sink that keeps nothing. While it is installed, log() skips formatting its line altogether.
void dropLogLine(const std::string& line);

} // namespace engine

#define ENGINE_ASSERT(cond, msg)                                                                                       \
    do {                                                                                                               \
        if (!(cond)) ::engine::logAssert((msg), __FUNCTION__, __LINE__);                                               \
    } while (0)
