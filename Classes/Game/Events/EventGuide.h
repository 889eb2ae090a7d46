#pragma once
// The events' tutorial pages: one file, a section of page addresses per event.
#include <string>
#include <vector>

namespace event_guide {

constexpr const char* kGuideFile = "json/GuideEvents.json";

// The string entries of the file's `section`, an array or an object of pages (in file order);
// none when the file or the section is missing or of another shape.
std::vector<std::string> pagesOf(const char* section);

} // namespace event_guide
