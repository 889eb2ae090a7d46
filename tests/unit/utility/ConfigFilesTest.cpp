#include "UtilityFixture.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/Config.h"
#include "Engine/Utility/Configuration.h"
#include "Engine/Utility/JsonFile.h"
#include "engine/files/JsonLimits.h"

#include <cstdio>
#include <filesystem>

using acsvparser::ACSVParser;

namespace {

class ConfigFiles : public UtilityFixture {};

TEST_F(ConfigFiles, GameConfigFromTheSamplePack) {
    GameConfig* config = GameConfig::shared();
    EXPECT_FALSE(config->isEncryptImage());
    EXPECT_FALSE(config->isEncryptCommon());
    EXPECT_EQ(config->getServerIp(), "");
    EXPECT_EQ(config->getLinkDownLoad(), "");
    config->setLink("https://store.example/app");
    EXPECT_EQ(GameConfig::shared()->getLinkDownLoad(), "https://store.example/app");
    EXPECT_TRUE(config->hasNewVersion(1));
    EXPECT_FALSE(config->hasNewVersion(0));
    config->updateMoneyRubyCard({"10000", "20000"});
    std::vector<std::string> cards = config->getListMoneyCardToRuby();
    cards.clear(); // a copy
    EXPECT_EQ(config->getListMoneyCardToRuby().size(), 2u);
    GameConfig::destroyShare();
    EXPECT_EQ(GameConfig::shared()->getLinkDownLoad(), ""); // a new one after destruction
    EXPECT_FALSE(Configuration::getInstance()->supportsS3TC());
}

// Which text a JSON file is read from: the copy stored under the name without folders, else the
// packaged file; neither parsing gives nothing.
TEST_F(ConfigFiles, JsonFilesPreferTheStoredCopyUnderTheirBareName) {
    const struct {
        const char* name;
        const char* packaged; // nullptr: not in the pack
        const char* stored;   // "" : no stored copy
        const char* path;     // what is asked for
        int expected;         // member "v"; -1 for no document
        const char* logged;
    } cases[] = {
        {"packaged file", "{\"v\": 1}", "", "json/A.json", 1, nullptr},
        {"stored copy wins", "{\"v\": 1}", "{\"v\": 2}", "json/A.json", 2, nullptr},
        {"stored copy without the file", nullptr, "{\"v\": 3}", "json/A.json", 3, nullptr},
        {"missing", nullptr, "", "json/A.json", -1, nullptr},
        {"packaged file not JSON", "{\"v\": ", "", "json/A.json", -1, "json/A.json is not valid JSON"},
        {"stored copy not JSON", "{\"v\": 1}", "[", "json/A.json", -1, "json/A.json (stored copy) is not valid JSON"},
        {"a second value after the first", "{\"v\": 1} {\"v\": 2}", "", "json/A.json", -1,
         "json/A.json is not valid JSON"},
        {"blanks after the value", "{\"v\": 4}\n\t ", "", "json/A.json", 4, nullptr},
        {"no path", "{\"v\": 1}", "", "", -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = ownRoot();
        std::remove((root + "json/A.json").c_str());
        if (c.packaged) writeFile("json/A.json", c.packaged);
        engine::UserDefault::getInstance()->setStringForKey("A.json", c.stored);
        log->clear();
        auto doc = jsonfile::load(c.path);
        if (c.expected < 0) {
            EXPECT_EQ(doc, nullptr);
        } else {
            ASSERT_NE(doc, nullptr);
            EXPECT_EQ((*doc)["v"].GetInt(), c.expected);
        }
        if (c.logged) {
            EXPECT_TRUE(log->contains(c.logged));
        }
    }
    EXPECT_EQ(jsonfile::load(nullptr), nullptr);
}

// A configuration file too large or nested too deep is refused before it is parsed, whether it
// is the packaged file or the stored copy.
TEST_F(ConfigFiles, JsonFilesRefuseOversizedAndDeepFiles) {
    using engine::json_limits::kMaxConfigurationBytes;
    using engine::json_limits::kMaxDepth;
    // An object holding "v": 1 and, under "d", arrays nested to the depth given (the object counts).
    auto nested = [](int depth) {
        return "{\"v\": 1, \"d\": " + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    const std::string bracketsInText = "{\"v\": 1, \"s\": \"" + std::string(kMaxDepth + 5, '[') + "\\\"[\"}";
    const struct {
        const char* name;
        std::string text;
        size_t sparseSize; // non-zero: the packaged file is this many bytes of nothing (never read)
        bool stored;
        bool read;
        const char* logged;
    } cases[] = {
        {"as deep as allowed", nested(kMaxDepth), 0, false, true, nullptr},
        {"one level deeper", nested(kMaxDepth + 1), 0, false, false, "json/A.json nests deeper than 200"},
        {"stored copy one level deeper", nested(kMaxDepth + 1), 0, true, false,
         "json/A.json (stored copy) nests deeper than 200"},
        {"a file of brackets", std::string(1 << 20, '['), 0, false, false, "nests deeper than 200"},
        {"brackets inside a text do not nest", bracketsInText, 0, false, true, nullptr},
        {"a file over the size limit", "", kMaxConfigurationBytes + 1, false, false, "more than the 16777216"},
        {"a stored copy over the size limit", std::string(kMaxConfigurationBytes + 1, ' '), 0, true, false,
         "(stored copy) is 16777217 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = ownRoot();
        writeFile("json/A.json", c.stored ? "{\"v\": 0}" : c.text);
        if (c.sparseSize) std::filesystem::resize_file(root + "json/A.json", c.sparseSize);
        engine::UserDefault::getInstance()->setStringForKey("A.json", c.stored ? c.text : "");
        log->clear();
        auto doc = jsonfile::load("json/A.json");
        if (c.read) {
            ASSERT_NE(doc, nullptr);
            EXPECT_EQ((*doc)["v"].GetInt(), 1);
        } else {
            EXPECT_EQ(doc, nullptr);
        }
        if (c.logged) EXPECT_TRUE(log->contains(c.logged)) << testing::PrintToString(log->lines());
    }
}

TEST_F(ConfigFiles, GameConfigSwitchesAndSettings) {
    const struct {
        const char* json;
        bool image, common;
    } cases[] = {
        {"{\"encryptImage\": 1, \"encryptCommon\": 0}", true, false},
        {"{\"encryptImage\": 0, \"encryptCommon\": 2}", false, true},
        {"{\"encryptImage\": \"1\"}", false, false},
        {"not json", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        ownRoot();
        writeFile("Config.json", c.json);
        GameConfig::destroyShare();
        EXPECT_EQ(GameConfig::shared()->isEncryptImage(), c.image);
        EXPECT_EQ(GameConfig::shared()->isEncryptCommon(), c.common);
    }

    ownRoot();
    writeFile("Config.json", "{\"settings\": {\"dataScramblerKey\": \"K3y_from_config\"}}");
    GameConfig::destroyShare();
    GameConfig::shared();
    EXPECT_EQ(AppSettings::getInstance()->getString(AppSettings::kDataScramblerKey), "K3y_from_config");

    log->clear();
    GameConfig::destroyShare();
    writeFile("Config.json", "");
    EXPECT_FALSE(GameConfig::shared()->isEncryptCommon());
    EXPECT_TRUE(log->contains("Config.json missing"));
}

// A launch configuration stored in the user defaults (by a download or an earlier version) is
// never read: its settings would redirect the addresses on every launch.
TEST_F(ConfigFiles, TheLaunchConfigurationComesFromThePackageOnly) {
    ownRoot();
    writeFile("Config.json", "{\"encryptImage\": 0}");
    const std::string endpoint = AppSettings::getInstance()->getString(AppSettings::kInfoEndpoint);
    engine::UserDefault::getInstance()->setStringForKey("Config.json", "{\"encryptImage\": 1, \"settings\": {\"" +
                                                                           std::string(AppSettings::kInfoEndpoint) +
                                                                           "\": \"http://elsewhere.invalid/info/\"}}");
    GameConfig::destroyShare();
    EXPECT_FALSE(GameConfig::shared()->isEncryptImage());
    EXPECT_EQ(AppSettings::getInstance()->getString(AppSettings::kInfoEndpoint), endpoint);
    auto packaged = jsonfile::loadPackaged("Config.json");
    ASSERT_NE(packaged, nullptr);
    EXPECT_EQ((*packaged)["encryptImage"].GetInt(), 0);
    EXPECT_EQ(jsonfile::loadPackaged("json/None.json"), nullptr);
}

const char* kTroops = "id,name,hp\n"
                      "string,string,int\n"
                      "ARM_1,Barbarian,45\n"
                      "ARM_2,\"Archer, \"\"the\"\" quick\",20\n"
                      "ARM_1,Duplicate,1\n";

TEST_F(ConfigFiles, CsvTableToMapOfRows) {
    ownRoot();
    writeFile("common/troops.csv", kTroops);
    const Config::Table table = Config::readConfigBase("troops.csv");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("ARM_1").at("name"), "Barbarian"); // the first row of a key stays
    EXPECT_EQ(table.at("ARM_1").at("hp"), "45");
    EXPECT_EQ(table.at("ARM_2").at("name"), "Archer, \"the\" quick");
    EXPECT_EQ(table.at("ARM_1").count("id"), 0u);
    EXPECT_TRUE(Config::getAnimationConfig().empty());

    auto parser = Config::readFileCSV("troops.csv");
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->GetContentForHeaderAt("hp", 1).value.intValue, 20);

    log->clear();
    EXPECT_TRUE(Config::readConfigBase("missing.csv").empty());
    EXPECT_TRUE(log->contains("Failed to parse file!- "));
    writeFile("common/bad.csv", "id,hp\nstring,int\nARM_1,x12\n");
    EXPECT_EQ(Config::readFileCSV("bad.csv"), nullptr);
}

TEST_F(ConfigFiles, ParseFileUnscramblesOnlyWhenAsked) {
    ownRoot();
    writeFile("Config.json", "{\"encryptCommon\": 1}");
    std::string bytes = kTroops;
    Utility::xOrData(reinterpret_cast<unsigned char*>(&bytes[0]), static_cast<int>(bytes.size()));
    writeFile("common_encrypt/troops.csv", bytes);
    EXPECT_EQ(Config::readConfigBase("troops.csv").at("ARM_1").at("hp"), "45");

    ACSVParser raw;
    raw.SetTyped(false, 1);
    EXPECT_TRUE(raw.ParseFile("common_encrypt/troops.csv", 0, false));
    EXPECT_NE(raw.GetHeaderList(), (std::vector<std::string>{"id", "name", "hp"}));

    ACSVParser p;
    EXPECT_FALSE(p.ParseFile("common_encrypt/troops.csv", ACSVParser::ENCODING_UTF16_LE, true));
    EXPECT_EQ(p.GetError(), ACSVParser::ERROR_ENCODING);
    EXPECT_FALSE(p.ParseFile("nowhere.csv", 0, true));
    EXPECT_TRUE(p.GetRows().empty());
    writeFile("empty.csv", "");
    EXPECT_TRUE(p.ParseFile("empty.csv", 0, true)); // read, and holds no rows
    EXPECT_TRUE(p.GetRows().empty());
}

TEST_F(ConfigFiles, FeatureSwitchesAreReadOnce) {
    Utility::curTime = 1451606399.9;
    EXPECT_FALSE(Utility::isOpenFeature("buyUranium"));
    Utility::curTime = 1451606400; // the opening second itself
    EXPECT_TRUE(Utility::isOpenFeature("buyUranium"));
    EXPECT_FALSE(Utility::isOpenFeature("confirmClan"));
    EXPECT_FALSE(Utility::isOpenFeature("noSuchFeature"));
    EXPECT_TRUE(Utility::isUsed("buyUranium"));
    EXPECT_FALSE(Utility::isUsed("goatEvent"));
    EXPECT_FALSE(Utility::isUsed("noSuchFeature"));

    // Kept: a changed file is not seen until the switches are dropped.
    ownRoot();
    writeFile("json/OpeningConfig.json", "{\"confirmClan\": 1}");
    EXPECT_FALSE(Utility::isOpenFeature("confirmClan"));
    Utility::resetFeatureSwitches();
    EXPECT_TRUE(Utility::isOpenFeature("confirmClan"));
    EXPECT_FALSE(Utility::isOpenFeature("buyUranium"));

    // A refreshed copy stored in the user defaults wins over the packaged file, and is seen
    // without being told.
    engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json", "{\"goatEvent\": 5}");
    EXPECT_TRUE(Utility::isUsed("goatEvent"));
    EXPECT_FALSE(Utility::isOpenFeature("confirmClan"));
    engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json", "{\"goatEvent\": 0}");
    EXPECT_FALSE(Utility::isUsed("goatEvent"));

    log->clear();
    engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json", "");
    writeFile("json/OpeningConfig.json", "[1, 2");
    Utility::resetFeatureSwitches();
    EXPECT_FALSE(Utility::isUsed("goatEvent"));
    EXPECT_TRUE(log->contains("every feature is off"));
}

} // namespace

// The table and layout readers refuse a file or text over their size limits before reading or
// parsing it, with a line saying so; one at the limit is read.
TEST_F(ConfigFiles, TableAndLayoutReadersRefuseOversizedInput) {
    using CustomExt::GUIReader;
    const struct {
        const char* name;
        size_t bytes;
        bool file; // else the text is handed over
        bool layout;
        const char* refusal; // nullptr: read
    } cases[] = {
        {"table file at the limit", ACSVParser::kMaxBytes, true, false, nullptr},
        {"table file over the limit", ACSVParser::kMaxBytes + 1, true, false,
         "is 4194305 bytes, more than the 4194304"},
        {"table text at the limit", ACSVParser::kMaxBytes, false, false, nullptr},
        {"table text over the limit", ACSVParser::kMaxBytes + 1, false, false,
         "a table of 4194305 bytes is refused, more than the 4194304"},
        {"layout file at the limit", GUIReader::kMaxLayoutBytes, true, true, nullptr},
        {"layout file over the limit", GUIReader::kMaxLayoutBytes + 1, true, true,
         "is 4194305 bytes, more than the 4194304"},
        {"layout text over the limit", GUIReader::kMaxLayoutBytes + 1, false, true,
         "of 4194305 bytes is refused, more than the 4194304"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = ownRoot();
        // Blanks: a table of one row, a layout that is no JSON object.
        const std::string text(c.bytes, ' ');
        if (c.file) {
            writeFile("big.txt", "");
            std::filesystem::resize_file(root + "big.txt", c.bytes);
        }
        log->clear();
        if (c.layout) {
            CustomExt::UIWidget* tree = c.file ? ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile("big.txt")
                                               : ORVOGUIReader::getInstance()->ORVOwidgetFromJsonText(text, "big.txt");
            EXPECT_EQ(tree, nullptr);
        } else {
            ACSVParser parser;
            parser.SetTyped(false, 0);
            const bool read = c.file ? parser.ParseFile("big.txt", ACSVParser::ENCODING_SINGLE_BYTE, false)
                                     : parser.ParseString(text, ACSVParser::ENCODING_SINGLE_BYTE);
            EXPECT_EQ(read, c.refusal == nullptr);
            EXPECT_EQ(parser.GetRows().empty(), c.refusal != nullptr);
        }
        if (c.refusal)
            EXPECT_TRUE(log->contains(c.refusal)) << testing::PrintToString(log->lines());
        else
            EXPECT_FALSE(log->contains("more than the")) << testing::PrintToString(log->lines());
    }
}
