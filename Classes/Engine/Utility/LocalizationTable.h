#pragma once
// One language's texts: key -> text, and text -> key for re-texting labels on a switch.
// Lines look like  "KEY" = "text";  and "\n" in a text is a line break.
#include <map>
#include <string>

class LocalizationTable {
public:
    // Adds the pairs of a table file; the first line with a given key (or text) wins.
    void parse(const std::string& bytes);
    void clear();
    bool empty() const { return texts_.empty(); }
    std::size_t size() const { return texts_.size(); }

    // nullptr when absent.
    const std::string* findText(const std::string& key) const;
    const std::string* findKey(const std::string& text) const;

    // Splits one line into key and text; false for comments and lines without '='.
    static bool parseLine(const std::string& line, std::string& key, std::string& text);

private:
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::string> keys_;
};
