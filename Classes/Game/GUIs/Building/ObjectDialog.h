#pragma once

// The selected-object button bar. One per process.
class ObjectDialog {
public:
    static ObjectDialog* getInstance();
    // The instance if it has been made, else nullptr.
    static ObjectDialog* getCurInstance();
    static void destroyInstance();
    virtual ~ObjectDialog() = default;

protected:
    ObjectDialog() = default;
};
