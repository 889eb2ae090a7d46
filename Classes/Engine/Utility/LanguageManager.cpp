/*
 * Holds the chosen language, loads its text table on demand and answers text look-ups from it. A
 * switch stores the choice, re-texts the registered labels by going from old text to key to new
 * text, replaces the table and then tells the listeners. Labels belong to the manager instance,
 * while listeners sit in a list of their own that exists without it. Label pointers are not owned,
 * so a label has to be removed before it is destroyed.
 */
#include "Engine/Utility/LanguageManager.h"

#include "Engine/Utility/Listeners.h"

#include "Engine/Utility/GameConfig.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/files/UserDefault.h"

#include <algorithm>

int globalLabelBMID = 0;

namespace {

ENGINE_RESETS_TO_START(globalLabelBMID);

const char* const kLanguageKey = "CUR_LA";

Listeners<LanguageListener>& listeners() {
    static Listeners<LanguageListener> list;
    // Being a function static, the reset step is registered once, on the first use of the list,
    // and it empties the list rather than replacing it.
    static const engine::ResetStep reset("LanguageManager listeners", [] { list.clear(); });
    return list;
}

} // namespace

std::string localizedText(const std::string& key, const std::string& comment) {
    (void)comment;
    return LanguageManager::getInstance()->lookUp(key);
}

LanguageManager::LanguageManager() {
    // -1 serves as the mark for "nothing stored", because 0 is already a real language
    // (VIETNAMESE). The value is taken as it stands; an unknown number such as 7 gets the
    // Vietnamese table but an empty country id.
    const int stored = engine::UserDefault::getInstance()->getIntegerForKey(kLanguageKey, -1);
    currentLanguage_ = stored == -1 ? VIETNAMESE : stored;
}

std::string LanguageManager::tableFileName(int language) {
    switch (language) {
    case THAI: return "localization_th";
    case INDONESIAN: return "localization_id";
    case ENGLISH: return "localization_en";
    default: return "localization_vn";
    }
}

std::string LanguageManager::getLanguageFile() const {
    return engine::FileUtils::getInstance()->fullPathForFilename(
        ScreenUtils::fileCommon(tableFileName(currentLanguage_)));
}

bool LanguageManager::loadTable(LocalizationTable& table) {
    const std::string path = getLanguageFile();
    std::string bytes = path.empty() ? std::string() : engine::FileUtils::getInstance()->getDataFromFile(path);
    if (bytes.empty()) {
        // Every look-up retries the load: say it once per language, not once per text.
        if (missingLogged_ != currentLanguage_) {
            engine::log("LanguageManager: table %s missing or empty, texts show their keys",
                        tableFileName(currentLanguage_).c_str());
            missingLogged_ = currentLanguage_;
        }
        return false;
    }
    // A successful read clears the mark, so if the same language's table goes missing later it is
    // reported again.
    missingLogged_ = -1;
    // Common files are stored scrambled when the launch configuration says so.
    if (GameConfig::shared()->isEncryptCommon()) {
        // Has to happen before parsing, which searches the bytes for line ends, '=' and quotes. It
        // works in place on the local copy, and the early return above guarantees that bytes[0]
        // exists.
        Utility::xOrData(reinterpret_cast<unsigned char*>(&bytes[0]), static_cast<int>(bytes.size()));
    }
    table.parse(bytes);
    return true;
}

std::string LanguageManager::lookUp(const std::string& key) {
    // Emptiness is the sign that the table is not loaded, so a missing file is tried again at each
    // look-up until one yields texts.
    if (table_.empty()) loadTable(table_);
    const std::string* text = table_.findText(key);
    return text != nullptr ? *text : key;
}

void LanguageManager::setLanguage(int language) {
    // Choosing the current language again writes nothing and tells no listener.
    if (language == currentLanguage_) return;
    engine::UserDefault::getInstance()->setIntegerForKey(kLanguageKey, language);
    engine::UserDefault::getInstance()->flush();
    currentLanguage_ = language;

    // The new texts go into a separate table because the old one is still needed to find the key
    // behind each label. If the load fails, this one stays empty, the labels keep their old texts
    // and the next look-up tries the file again.
    LocalizationTable fresh;
    loadTable(fresh);
    // Re-text every live label whose text is a table text of the old language.
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        LocalizedLabel* label = labels_[i];
        const std::string* key = table_.findKey(label->getLabelText());
        // Labels showing composed text, such as a number, match no table text and are left alone.
        // An empty key can come from a table line that starts with '='.
        if (key == nullptr || key->empty()) continue;
        const std::string* text = fresh.findText(*key);
        if (text != nullptr) label->setLabelText(*text);
    }
    // Comes before the listeners are told, so that a listener calling localizedText() gets texts
    // of the new language.
    table_ = std::move(fresh);

    listeners().notify([language](LanguageListener& listener) { listener.onLanguageChanged(language); });
}

void LanguageManager::setDefaultLanguage(int countryCode) {
    switch (countryCode) {
    case 502: setLanguage(ENGLISH); break;
    case 510: setLanguage(INDONESIAN); break;
    case 520: setLanguage(THAI); break;
    default: setLanguage(VIETNAMESE); break;
    }
}

std::string LanguageManager::getCountryId() const {
    switch (currentLanguage_) {
    case VIETNAMESE: return "vn";
    case THAI: return "th";
    case INDONESIAN: return "id";
    case ENGLISH: return "en";
    default: return "";
    }
}

std::string LanguageManager::getPrefixLanguage() const { return ""; }

void LanguageManager::addListener(LanguageListener* listener) { listeners().add(listener); }

void LanguageManager::removeListener(LanguageListener* listener) { listeners().remove(listener); }

void LanguageManager::addLabelBM(LocalizedLabel* label) {
    if (label != nullptr) labels_.push_back(label);
}

void LanguageManager::removeLabelBM(LocalizedLabel* label) {
    if (label == nullptr || labels_.empty()) return;
    // Halving search on the serial number; the list is in ascending serial order.
    const int id = label->getLabelId();
    // Gives the first label whose number is not below id. With numbers 3, 5, 5, 9 and id 5 it
    // stops at the second entry, and the loop then compares pointers among the equal numbers.
    auto it = std::lower_bound(labels_.begin(), labels_.end(), id,
                               [](const LocalizedLabel* l, int value) { return l->getLabelId() < value; });
    for (; it != labels_.end() && (*it)->getLabelId() == id; ++it) {
        if (*it == label) {
            labels_.erase(it);
            return;
        }
    }
    // Out of order (a label re-numbered after registering): never keep a pointer to a dead label.
    auto found = std::find(labels_.begin(), labels_.end(), label);
    if (found != labels_.end()) labels_.erase(found);
}
