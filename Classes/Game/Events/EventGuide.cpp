/*
 * Collects an event's tutorial pages from the shared guide file, reading the file anew on each
 * call.
 */
#include "Game/Events/EventGuide.h"

#include "Game/Data/JsonMgr.h"

namespace event_guide {

std::vector<std::string> pagesOf(const char* section) {
    std::vector<std::string> pages;
    const auto guide = JsonMgr::loadJsonFile(kGuideFile);
    if (!guide->IsObject()) return pages;
    const auto found = guide->FindMember(section);
    if (found == guide->MemberEnd()) return pages;
    const auto add = [&pages](const rapidjson::Value& page) {
        // Entries that are not strings are skipped, so a page's index in the result may be lower
        // than in the file.
        if (page.IsString()) pages.emplace_back(page.GetString(), page.GetStringLength());
    };
    // For an object the member names are dropped and only their values count.
    if (found->value.IsArray())
        for (const auto& page : found->value.GetArray()) add(page);
    else if (found->value.IsObject())
        for (auto m = found->value.MemberBegin(); m != found->value.MemberEnd(); ++m) add(m->value);
    return pages;
}

} // namespace event_guide
