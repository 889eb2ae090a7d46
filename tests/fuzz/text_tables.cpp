// Packaged CSV tables and localisation tables come from files: any bytes must parse without a
// crash or a read outside the input.
#include "Engine/Utility/ACSVParser.h"
#include "Engine/Utility/LocalizationTable.h"
#include "FreshProcess.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    acsvparser::ACSVParser typed;
    typed.ParseString(bytes, 0);
    for (const std::string& header : typed.GetHeaderList()) typed.GetContentForHeaderAt(header, 0);

    acsvparser::ACSVParser untyped;
    untyped.SetTyped(false, 1);
    untyped.SetKeepLineEndsInQuotes(size % 2 == 0);
    untyped.ParseString(bytes, 0, size / 2);

    LocalizationTable table;
    table.parse(bytes);
    table.findText(bytes);
    return 0;
}
