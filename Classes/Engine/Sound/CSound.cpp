/*
 * Decides whether and which sound to play, then leaves the playing to the back-end made in the
 * constructor. Two saved switches, soundOn and musicOn, steer it: effects are refused while theirs
 * is off, whereas music is started and held paused. Effect names are resolved through the JSON
 * table when one is loaded, and ids through the groups read from the CSV list. Load the settings,
 * table and list before relying on them; playEffectById finds nothing until loadListEffect has
 * run.
 */
#include "Engine/Sound/CSound.h"

#include "Engine/Sound/CDefaultSound.h"
#include "Engine/Utility/ACSVParser.h"
#include "Engine/Utility/JsonFile.h"
#include "Engine/Utility/Utility.h"
#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

#include <climits>
#include <cstdlib>

namespace {
// All bits set: the answer when no effect was started because sound is off or nothing matches.
constexpr unsigned kNoEffect = ~0u;
const char* const kSoundKey = "sound_effect";
const char* const kMusicKey = "sound_music";
} // namespace

CSound* CSound::shared() { return getInstance(); }

void CSound::purge() { destroyInstance(); }

CSound::CSound() : sound(new CDefaultSound()) {}

// Deleted as the type the constructor made, so the two must change together if another back-end is
// used.
CSound::~CSound() { delete static_cast<CDefaultSound*>(sound); }

// Both switches count as on until a value has been saved.
void CSound::loadSetting() {
    auto* ud = engine::UserDefault::getInstance();
    soundOn = ud->getBoolForKey(kSoundKey, true);
    musicOn = ud->getBoolForKey(kMusicKey, true);
}

void CSound::saveSetting() {
    auto* ud = engine::UserDefault::getInstance();
    ud->setBoolForKey(kSoundKey, soundOn);
    ud->setBoolForKey(kMusicKey, musicOn);
    ud->flush();
}

// Effects already playing go on; playEffect reads the switch when it starts one.
void CSound::setSound(bool on) {
    soundOn = on;
    saveSetting();
}

void CSound::setMusic(bool on) {
    musicOn = on;
    if (on) {
        sound->resumeBackgroundMusic();
    } else {
        sound->pauseBackgroundMusic();
    }
    saveSetting();
}

unsigned CSound::playEffect(const std::string& name, bool loop) {
    if (!soundOn) return kNoEffect;
    // Without a table the name itself is handed over as the file to play.
    if (!isSoundLoaded()) return sound->playEffect(name, loop);
    std::string file = getSoundName(name).first;
    if (file.empty()) return kNoEffect;
    std::string path = "sound/sfx/" + file;
    // A listed file that is not on disk gives 0, not kNoEffect.
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return 0;
    return sound->playEffect(path, loop);
}

bool CSound::loadSoundConfig() {
    setSoundConfig(jsonfile::load("json/Sound.json"));
    return soundConfig != nullptr;
}

// A table whose root is not an object counts as none, and the previous table is dropped either
// way.
void CSound::setSoundConfig(std::shared_ptr<const rapidjson::Document> table) {
    if (table && !table->IsObject()) table.reset();
    soundConfig = std::move(table);
}

std::pair<std::string, int> CSound::getSoundName(const std::string& name) const {
    if (!soundConfig) return {std::string(), 0};
    return pickSound(*soundConfig, name.c_str());
}

// Picks one entry at random from the array stored under the name. An empty file name in the result
// means there is nothing to play: unknown name, empty list, or an entry without a text "Name".
std::pair<std::string, int> CSound::pickSound(const rapidjson::Value& table, const char* name) {
    if (!table.IsObject() || name == nullptr) return {std::string(), 0};
    auto it = table.FindMember(name);
    if (it == table.MemberEnd() || !it->value.IsArray() || it->value.Empty()) return {std::string(), 0};
    const auto& list = it->value;
    const int count = list.Size() > static_cast<rapidjson::SizeType>(INT_MAX) ? INT_MAX : static_cast<int>(list.Size());
    const auto& entry = list[static_cast<rapidjson::SizeType>(Utility::randomBetween(0, count))];
    if (!entry.IsObject()) return {std::string(), 0};
    std::string file;
    int volume = 0;
    auto n = entry.FindMember("Name");
    if (n != entry.MemberEnd() && n->value.IsString()) file.assign(n->value.GetString(), n->value.GetStringLength());
    auto v = entry.FindMember("Volume");
    if (v != entry.MemberEnd() && v->value.IsInt()) {
        volume = v->value.GetInt();
    } else if (v != entry.MemberEnd() && v->value.IsNumber()) {
        // A fraction truncates; out of range it is held at the ends.
        const double d = v->value.GetDouble();
        // 3e9 becomes 2147483647 and -2.9 becomes -2; casting an out-of-range double directly
        // would be undefined.
        volume = d >= static_cast<double>(INT_MAX)   ? INT_MAX
                 : d <= static_cast<double>(INT_MIN) ? INT_MIN
                                                     : static_cast<int>(d);
    }
    return {file, volume};
}

void CSound::playMusic(const std::string& file, bool loop) {
    sound->playBackgroundMusic(file, loop);
    // Started even when music is off, so that setMusic(true) has this track to resume.
    if (!musicOn) sound->pauseBackgroundMusic();
}

void CSound::preloadEffect(const std::string& file) { sound->preloadEffect(file); }
void CSound::preloadMusic(const std::string& file) { sound->preloadBackgroundMusic(file); }
// An id kept as int converts back to the same bits, so -1 is kNoEffect again.
void CSound::stopEffectById(int id) { sound->stopEffect(static_cast<unsigned>(id)); }

bool CSound::stopAllEffect() {
    sound->stopAllEffects();
    return true;
}

bool CSound::stopBackgroundMusic() {
    sound->stopBackgroundMusic();
    return true;
}

void CSound::onEnterBackground() { sound->pauseBackgroundMusic(); }

void CSound::onResumeFromBackground() {
    // Music the player switched off must stay paused on return.
    if (musicOn) sound->resumeBackgroundMusic();
}

// Row 0 holds the column names, row 1 the types, and data starts at row 2. A row with an empty
// first cell continues the group above: "a,x", ",y", "b,z" give a = {x, y} and b = {z}.
void CSound::loadListEffect() {
    const std::string path = "sound/list.csv";
    acsvparser::ACSVParser parser;
    parser.SetSeparator(',');
    parser.SetQuote('"');
    parser.SetLineEnd('\n');
    parser.SetKeepLineEndsInQuotes(true);
    parser.SetHeader(true, 0);
    parser.SetTyped(true, 1);
    parser.SetFirstDataRow(2);
    if (!parser.ParseFile(path, acsvparser::ACSVParser::ENCODING_SINGLE_BYTE, false))
        engine::log("Failed to parse file!- %s", path.c_str());

    const auto& rows = parser.GetRows();
    std::string id;
    std::vector<std::string> group;
    // Runs when a new id begins and once after the loop, which would otherwise lose the last
    // group. Files before the first id are discarded.
    auto store = [&] {
        if (!id.empty() && !group.empty()) listEffect.emplace(id, group); // the first group stays
        group.clear();
    };
    for (size_t r = parser.GetFirstDataRow(); r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() < 2) continue;
        if (!row[0].text.empty()) {
            store();
            id = row[0].text;
        }
        group.push_back(row[1].text);
    }
    store();
}

void CSound::preloadAll() {
    for (const auto& entry : listEffect)
        for (const auto& file : entry.second) sound->preloadEffect(file);
}

unsigned CSound::playEffectById(const std::string& id, bool loop) {
    auto it = listEffect.find(id);
    if (it == listEffect.end() || it->second.empty()) return kNoEffect;
    const auto& files = it->second;
    double r = static_cast<double>(std::rand() & 0x7fffffff) / 2147483648.0;
    // r is at least 0 and below 1. With three files r * 2.9 gives index 0 below about 0.345, 1
    // below about 0.690 and 2 above, so the last file comes up slightly less often.
    size_t index = static_cast<size_t>(r * (static_cast<double>(files.size()) - 0.1));
    if (index >= files.size()) index = files.size() - 1;
    return playEffect(files[index], loop);
}

// The position has no effect on the sound, which plays without looping.
unsigned CSound::playEffectById(const engine::Vec2&, const std::string& id) { return playEffectById(id, false); }
