#pragma once
// The current language (user default "CUR_LA"), its text table, and the live labels that are
// re-texted when the language changes at run time.
#include "Engine/Utility/LanguageListener.h"
#include "Engine/Utility/LocalizationTable.h"
#include "Engine/Utility/LocalizedLabel.h"
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

// Serial number of the next bitmap-font label; labels take it at construction.
extern int globalLabelBMID;

// The text of `key` in the current language, or the key itself when the table lacks it.
// The second argument is accepted for the callers' sake and not used.
std::string localizedText(const std::string& key, const std::string& comment = std::string());

// destroyInstance() only for tests and shutdown: the application keeps the manager for the whole
// process.
class LanguageManager : public engine::Ref, public ManagerInstance<LanguageManager> {
public:
    enum Language { VIETNAMESE = 0, THAI = 1, INDONESIAN = 2, ENGLISH = 3 };

    // Table file name of a language ("localization_vn", ...); others use the Vietnamese file.
    static std::string tableFileName(int language);

    int getCurrentLanguage() const { return currentLanguage_; }
    // Full path of the current table file ("" when it is missing).
    std::string getLanguageFile() const;
    void setLanguage(int language);
    // Mobile country code -> language: 502 English, 510 Indonesian, 520 Thai, else Vietnamese.
    void setDefaultLanguage(int countryCode);
    std::string getCountryId() const;
    std::string getPrefixLanguage() const;

    void addLabelBM(LocalizedLabel* label);
    void removeLabelBM(LocalizedLabel* label);
    const std::vector<LocalizedLabel*>& getLabels() const { return labels_; }

    // Told of every switch, in the order they were added (a second add changes nothing). The
    // list outlives any one manager: an owner may add itself before the manager exists and
    // remove itself after it is gone.
    static void addListener(LanguageListener* listener);
    static void removeListener(LanguageListener* listener);

    // Look-up behind localizedText; loads the table on first use (and retries while it is empty).
    std::string lookUp(const std::string& key);

private:
    friend class ManagerInstance<LanguageManager>;
    LanguageManager();
    bool loadTable(LocalizationTable& table);

    int currentLanguage_ = VIETNAMESE;
    LocalizationTable table_;
    std::vector<LocalizedLabel*> labels_;
    int missingLogged_ = -1; // the language whose missing table was last reported
};
