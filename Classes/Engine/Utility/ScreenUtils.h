#pragma once
// Chooses the picture resolution set for the device's screen from "Screen.json", points the
// file search at it and at the common folder, sets the design resolution, and offers the
// scales and file-name rules that place and size sprites.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

// The GUI spacing unit: 5 at start, times the chosen set's texture ratio.
extern int BORDER_SIZE;
// The default sprite size of "Screen.json" (pictures drawn at scale 1 for it).
extern engine::Size defauleSpriteSize;

class ScreenUtils : public engine::Ref, public ManagerInstance<ScreenUtils> {
public:
    struct ResolutionSet {
        float width = 0, height = 0;               // pixel size; the folder is width_height
        float defaultWidth = 0, defaultHeight = 0; // design resolution used with this set
        float textureRatio = 0;                    // picture size relative to the default set
    };

    static float screenRatio;

    static ScreenUtils* share();
    static void destroyShare();

    virtual float getScale() const { return scale_; }
    virtual float getImageScale() const { return imageScale_; }
    virtual engine::Size getSpriteSize() const { return spriteSize_; }
    virtual float getMinScale() const { return minScale_; }

    // Chooses the set for the view's frame size and configures files, view and scales. Once at start.
    void setupScreenScale();

    static float defaultScale();
    static float imageScale();
    static float textureRatio();
    static void scale(engine::Node* node);
    static void sketchX(engine::Node* node, float width);
    static void sketchY(engine::Node* node, float height);
    static float getWidth(engine::Node* node);
    static float getHeight(engine::Node* node);

    static std::string getFolderResource(int width, int height);
    static std::string fileFull(const std::string& name);
    static std::string fileCommon(const std::string& name);

    // The set for a W x H screen: -1 for an empty list. `fit` gets min(W / width, H / height) of it.
    static int chooseResolution(const std::vector<ResolutionSet>& sets, float selectScale, float width, float height,
                                float* fit = nullptr);

    const std::vector<ResolutionSet>& getResolutionSets() const { return sets_; }
    const ResolutionSet& getChosenSet() const { return chosen_; }
    float getSelectScale() const { return selectScale_; }
    float getLimitZoom() const { return limitZoom_; }
    engine::Size getResourceSize() const { return resourceSize_; }

private:
    friend class ManagerInstance<ScreenUtils>;
    ScreenUtils() = default;
    void instanceMade() { init(); }
    void init();

    float scale_ = 1;
    float imageScale_ = 1;
    engine::Size spriteSize_;
    float minScale_ = 1;
    std::vector<ResolutionSet> sets_;
    float selectScale_ = 0;
    float limitZoom_ = 0;
    float textureRatio_ = 1;
    engine::Size resourceSize_;
    ResolutionSet chosen_;
};
