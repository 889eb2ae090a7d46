#pragma once
// The sample pack's English text table with some keys given new texts: the old lines go, since
// the first definition of a key is the one read.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace testing_support {

inline std::string englishTableWith(const std::map<std::string, std::string>& texts) {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/resources/common/localization_en");
    std::string table;
    for (std::string line; std::getline(in, line);) {
        bool given = false;
        for (const auto& text : texts) given = given || line.rfind("\"" + text.first + "\"", 0) == 0;
        if (!given) table += line + "\n";
    }
    for (const auto& text : texts) table += "\"" + text.first + "\" = \"" + text.second + "\";\n";
    return table;
}

} // namespace testing_support
