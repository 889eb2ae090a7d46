#pragma once
// Stored user settings: one file in the writable folder, readable by the user only.
#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Flushes and forgets the instance; the next getInstance reads the file again.
    static void destroyInstance();
    static const char* fileName() { return "UserDefault.json"; }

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
    // Writes the file (mode 0600) when something changed.
    void flush();
    std::string filePath() const { return path_; }

private:
    UserDefault();
    void load();
    void set(const char* key, const std::string& value);

    std::string path_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

} // namespace engine
