#pragma once
// Small operations shared by every screen and manager: number formats, the price curve, text
// clean-up, URL encoding, object keys, feature switches, the data scrambler, the synchronised
// clock and the time formats.
#include "engine/base/Types.h"

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

// A price: the resource it is paid in and the amount.
struct CostStruct {
    std::string key;
    int amount = 0;
};

class CityFootprint;
struct DataChat;

// Where randomBetween's values come from when not from lrand48: a test forces the draws it needs
// to see (a walker's next spot) through one of these. randomBetween feeds what is only shown (city
// walkers, battle pictures, facings and idle turns) and the fine cell of a live deploy tap, which
// the battle record carries so that a replay draws nothing; nothing else of a battle may call it.
class RandomDrawSource {
public:
    virtual ~RandomDrawSource() = default;
    // A value from a to b - 1; called only with b > a.
    virtual int draw(int a, int b) = 0;
};

// What building one more object of a type code takes, and how many the player has and may have.
struct BuildInfoStruct {
    int buildTime = 0; // seconds
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int coin = 0;
    int count = 0;    // owned now
    int maxCount = 0; // allowed at the current town-hall level
    std::string text;
    int townHallLevelRequired = 0;
};

class Utility {
public:
    // Characters removed by filterSpecialCharater: , / " \ ; '
    static const std::string listCharacterSpecial;

    // ---- numbers
    // a + lrand48() mod (b - a): a value from a to b - 1.
    static int randomBetween(int a, int b);
    // Seeds the generator randomBetween draws from (lrand48's, not rand's).
    static void seedRandom(long seed);
    // The draws come from `source` until it is reset to null (lrand48 again); a value it gives
    // outside a .. b - 1 is a fault of the script: logged as an assertion, then clamped into
    // the range. The source stays the caller's.
    static void setDrawSource(RandomDrawSource* source);
    static std::string convertIntLongToString(long n);
    // 1234567 -> "1,234,567"; -1234 -> "-1,234".
    static std::string standardNumber(long n);
    // 1000 and above grouped with '.', smaller numbers as plain text.
    static std::string pointNumber(long n);
    // Up to six digits as standardNumber, else whole millions followed by "M".
    static std::string numberToM(long n);
    // Each number followed by ','.
    static std::string vectorToString(const std::vector<int>& numbers);
    // The premium-currency price of `amount` on the curve through (thresholds[i], prices[i]).
    static int calculateExchangeCost(int amount, const int* thresholds, const int* prices, int count);
    // Premium-currency ("coin") price of skipping that many seconds at once.
    static CostStruct getCostToBuyTime(int seconds);
    // Premium-currency price of `amount` units of "gold", "elixir" or "darkElixir" (dark elixir
    // has its own curve; every other key takes the gold and elixir one).
    static CostStruct getCostToBuyResources(const std::string& key, int amount);
    // Gold to repair every own trap that waits for its repair (held at the int range).
    static int getCostToRepairAllTrap();
    // Prices, time and counts of building an object of the type code at that level; only the
    // count while the player has no town hall.
    static BuildInfoStruct getInfoToBuild(const std::string& code, int level);
    // A random battle cell on the left or right edge column of the building's battle footprint
    // (three battle cells a city cell), any of its rows.
    static engine::Vec2 randomCellBuilding(const CityFootprint& building);

    // Colour table of the GUI texts; (5, 5, 5) for an unknown index.
    static engine::Color3B getColor(int index);
    // White when the player holds at least `price` of the resource, else the warning red.
    static engine::Color3B getColorMoney(const std::string& resourceKey, int price);

    // ---- texts
    static std::string toUpper(const std::string& text);
    // The text with the first `from` replaced by `to`; the text unchanged when `from` is absent.
    static std::string replaceString(const std::string& text, const std::string& from, const std::string& to);
    // The text up to (not including) its first line feed.
    static std::string removeEOLString(const std::string& text);
    // Blanks trimmed at both ends and inner runs of blanks reduced to one.
    static std::string standardizedString(const std::string& text);
    static std::string filterSpecialCharater(const std::string& text);
    // Names longer than `max` UTF-16 units become their first max - 1 units and "...".
    static std::string solveName(const std::string& name, int max);
    // A troop request's donations by the player: all of them, and the count of the first entry
    // of a type (whatever its level). Defined with the chat's request lines.
    static int getTotalDonated(const DataChat& line);
    static int donatedType(const DataChat& line, const std::string& type);
    // Every piece between separators, including the one after the last separator.
    static std::vector<std::string> split(const std::string& text, char separator);
    // Percent-encoding: digits, ASCII letters and ~ - _ . are kept; other bytes become %XX.
    static std::string UrlEncode(const std::string& text);
    // The two upper-case hexadecimal digits of the byte.
    static std::string char2hex(char c);
    // True when every byte of the name is one of the allowed characters of the localised "REG_EXP".
    static bool checkNameValid(const std::string& name);
    // Every word of the chat filter replaced by "(^_^)", word by word in list order.
    static std::string runFilterString(const std::string& text);

    // ---- object keys ("DEF_3": prefix, '_', number)
    static std::string getObjectType(const std::string& key);
    static int getObjectTypeNumber(const std::string& key);
    // key "_" n with the "Content" number n of the key and level; the key itself when n is 0
    // (and always for "TRA").
    static std::string getContentName(const std::string& key, int level);
    // key "_" n "_Shadow.png" with the "Shadow" number n; the key itself when n is 0.
    static std::string getContentShadow(const std::string& key, int level);
    static std::string getNameImageByTypeItem(const std::string& type);
    // "giftcode_", the player's user id, then the code.
    static std::string getKeySaveGiftCode(const std::string& code);

    // ---- feature switches of "json/OpeningConfig.json" (read once and kept)
    // True once the synchronised clock has reached the feature's opening time.
    static bool isOpenFeature(const std::string& name);
    // True when the feature's value is not 0.
    static bool isUsed(const std::string& name);
    // Forgets the kept switches; the next question reads the file again (after a configuration refresh).
    static void resetFeatureSwitches();

    // ---- debug traces
    // Appends the text to the file `name` in the external-storage folder when enabled; nothing
    // is written when the folder is unknown or the file cannot be opened.
    static void writeToFile(const std::string& name, const std::string& text, bool enabled);
    // The same, with the text made by `makeText()` only once the folder is known: a trace line
    // costs no formatting where nothing takes it.
    template <typename MakeText>
    static void writeMadeToFile(const std::string& name, MakeText&& makeText, bool enabled) {
        if (!enabled) return;
        const std::string folder = traceFolder();
        if (!folder.empty()) appendToFile(folder + name, makeText());
    }
    // The external-storage folder, made first; empty when unknown.
    static std::string traceFolder();
    static void appendToFile(const std::string& path, const std::string& text);

    // ---- textures
    // The cached texture of the picture, loaded into the cache on first use; nullptr when the
    // file cannot be found. The flag is not used.
    static engine::Texture2D* createTexture(const std::string& file, bool flag);
    // What createTexture found for one name, kept by a caller asking for it again and again (a
    // figure's picture on every frame step).
    struct KeptTexture {
        engine::Texture2D* texture = nullptr;
        unsigned long long filesAsOf = 0;
        unsigned long long texturesAsOf = 0;
    };
    // createTexture, answered from `kept` while the file look-ups and the texture cache stay as
    // they were when it was found (a relative name only: an absolute one is asked of the files).
    static engine::Texture2D* createTexture(const std::string& file, bool flag, KeptTexture& kept);

    // ---- scrambling
    // XORs the bytes in place with the data scrambler key; applying it twice restores them.
    static void xOrData(unsigned char* bytes, int length);
    static void xOrDataString(unsigned char* bytes, const std::string& text);
    static std::size_t curl_write(void* data, std::size_t size, std::size_t count, void* target);
    static bool checkMaintain();
    static bool parseMaintain(const std::string& text);

    // ---- the synchronised clock: the game server's time, advanced by the device between syncs
    static double curTime;          // seconds since 1970 UTC; 0 until the first sync
    static long long curClientTime; // whole seconds of the device's monotonic clock at the last set/advance
    static void setCurTime(long t);
    static long getCurTime(); // curTime truncated toward zero
    // Once per logic tick: adds the monotonic seconds passed since the last call, so a change of
    // the device's wall clock does not move game time.
    static void updateTime();

    // ---- calendar, in the device's local time
    static std::tm* longToTM(long t);          // a shared record, overwritten by the next call
    static int getWeekDay();                   // of curTime: 1 Sunday .. 7 Saturday
    static long timeToTime(long t);            // YYYYMMDD
    static long getTimeRemain(long a, long b); // whole calendar days from date b to date a (YYYYMMDD)
    // Days since 1970-01-01 of a civil date (proleptic Gregorian); out-of-range months and days roll over.
    static long long daysFromCivil(long long year, long long month, long long day);
    // The days as text when at least 1, else the time left in the current day.
    static std::string getTimeRemainString(long a, long b);
    static int getNumberFrom(int pos, int& value, const std::string& text);
    // "2016-05-31 10:20:30" -> year - 1900, month - 1, ...; missing numbers stay 0.
    static std::tm stringToTM(const std::string& text);
    static int versionToNumber(const std::string& text); // "1.2.3" -> 10203
    static std::string convertTimeStampToString(long t); // "31-05"
    static std::string timeToYearString(long t);         // "5/6/2016"
    static std::string timeToMonthString(long t);        // "5/6"

    // ---- durations in seconds
    static std::string timeToString(long secs);         // 1d1h1m1s
    static std::string timeToStringCap(long secs);      // 1D 1H 1M 1S
    static std::string timeToShortString(long secs);    // 1d1h, 2m0s
    static std::string timeToShortStringCap(long secs); // 1M 1S
    static std::string convertToStringTime(long secs);  // 1:02:05, 01:05, 00:05, 0
    // In words from the localised "Text_time_day", "Text_time_hour", ... texts.
    static std::string convertToStringTime2(int secs);
};
