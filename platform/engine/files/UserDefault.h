#pragma once
// Stored user settings in the writable folder, readable by the user only: small values in one
// file, each large value (a stored configuration copy) in a file of its own in a folder beside
// it, so that writing one setting rewrites only what changed.
#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Flushes and forgets the instance; the next getInstance reads the file again.
    static void destroyInstance();
    static const char* fileName() { return "UserDefault.json"; }
    // The folder beside the file that holds the large values, one file each.
    static const char* valueFolderName() { return "UserDefault.values"; }
    // A value this long or longer is kept in a file of its own.
    static constexpr size_t kOwnFileBytes = 4096;

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    bool hasKey(const char* key) const;
    void deleteValueForKey(const char* key);
    // Writes what changed (mode 0600): the main file when a small value changed, and the file of
    // each large value that changed.
    void flush();
    std::string filePath() const { return path_; }
    // The file a large value of that key is kept in.
    std::string valuePath(const std::string& key) const;

private:
    UserDefault();
    void load();
    void loadValueFiles();
    void set(const char* key, const std::string& value);
    static bool ownFile(const std::string& value) { return value.size() >= kOwnFileBytes; }

    std::string path_;
    std::string folder_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;                  // the main file
    std::set<std::string> dirtyOwnFiles_; // keys whose own file must be written or removed
};

} // namespace engine
