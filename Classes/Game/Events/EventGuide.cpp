#include "Game/Events/EventGuide.h"

#include "Game/Data/JsonMgr.h"

namespace event_guide {

std::vector<std::string> pagesOf(const char* section) {
    std::vector<std::string> pages;
    const auto guide = JsonMgr::loadJsonFile(kGuideFile);
    if (!guide->IsObject()) return pages;
    const auto found = guide->FindMember(section);
    if (found == guide->MemberEnd() || !found->value.IsArray()) return pages;
    for (const auto& page : found->value.GetArray())
        if (page.IsString()) pages.emplace_back(page.GetString(), page.GetStringLength());
    return pages;
}

} // namespace event_guide
