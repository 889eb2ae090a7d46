#include "Engine/Utility/Config.h"

#include "Engine/Utility/ScreenUtils.h"
#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"

std::unique_ptr<acsvparser::ACSVParser> Config::readFileCSV(const std::string& name) {
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(ScreenUtils::fileCommon(name));
    std::unique_ptr<acsvparser::ACSVParser> parser(new acsvparser::ACSVParser());
    if (!parser->ParseFile(path, acsvparser::ACSVParser::ENCODING_SINGLE_BYTE, true)) {
        engine::log("Failed to parse file!- %s", path.c_str());
        return nullptr;
    }
    return parser;
}

Config::Table Config::readConfigBase(const std::string& name) {
    Table table;
    std::unique_ptr<acsvparser::ACSVParser> parser = readFileCSV(name);
    if (!parser) return table;
    const std::vector<std::string> headers = parser->GetHeaderList();
    const auto& rows = parser->GetRows();
    for (std::size_t r = parser->GetFirstDataRow(); r < rows.size(); ++r) {
        const auto& cells = rows[r];
        if (cells.empty()) continue;
        Row row;
        for (std::size_t c = 1; c < cells.size() && c < headers.size(); ++c) row[headers[c]] = cells[c].text;
        table.emplace(cells[0].text, std::move(row));
    }
    return table;
}

std::map<std::string, std::string> Config::getAnimationConfig() { return {}; }
