#pragma once
// The events' tutorial pages: one file, a section of page addresses per event.
#include <string>
#include <vector>

namespace event_guide {

constexpr const char* kGuideFile = "json/GuideEvents.json";

// The string entries of the file's array `section`; none when the file or the section is missing
// or not of that shape.
std::vector<std::string> pagesOf(const char* section);

} // namespace event_guide
