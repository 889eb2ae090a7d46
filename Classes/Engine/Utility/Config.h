#pragma once
// CSV configuration tables turned into maps of rows, built on demand.
#include "Engine/Utility/ACSVParser.h"

#include <map>
#include <memory>
#include <string>

class Config {
public:
    using Row = std::map<std::string, std::string>;
    using Table = std::map<std::string, Row>;

    // A parser with the standard set-up over the common file `name`; nullptr (and a log line)
    // when the file cannot be parsed.
    static std::unique_ptr<acsvparser::ACSVParser> readFileCSV(const std::string& name);
    // First cell of each data row -> (header -> text) of the row's other cells; the first row of
    // a repeated key stays. Empty when the file cannot be parsed.
    static Table readConfigBase(const std::string& name);

    static void readAllConfig() {}
    static void readConfigAnimation() {}
    // Animation name -> its "sourceFile"; nothing fills the animation table.
    static std::map<std::string, std::string> getAnimationConfig();
};
