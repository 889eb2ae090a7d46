/*
 * Collects log lines for as long as the object lives, by taking the place of the engine's log sink
 * and restoring the former one at the end. The mutex guards the list, so lines may arrive from
 * other threads while a test reads.
 */
#include "LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    previous_ = engine::setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    });
}

// Nested captures must end in reverse order, or an outdated sink is put back.
LogCapture::~LogCapture() { engine::setLogSink(previous_); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

bool LogCapture::contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

} // namespace testing_support
