#pragma once
// Compiles the game's shader programs and loads the texture atlases asynchronously, reporting
// progress to the preload screen; afterwards registers the atlases' sprite frames.
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

class ResourceLoader : public engine::Node {
public:
    ResourceLoader();
    ~ResourceLoader() override;

    void loadResources();
    void loadingCallBack(engine::Ref* object);
    void loadingCallBack2();
    void loadShaders();
    void getList();
    void loadPlist();

    int getLoaded() const { return loaded; }
    int getTotal() const { return total; }
    // The atlas list; empty before getList and after loadPlist.
    const std::vector<std::string>* getAtlasList() const { return list; }
    std::string typeName() const override { return "ResourceLoader"; }

private:
    int pixelFormat = 0;
    std::vector<std::string>* list = nullptr;
    int loaded = 0;
    int total = 0;
    int unused = 0;
};
