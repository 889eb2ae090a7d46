#pragma once
// The saved layouts of the city's buildings: six slots as thumbnails in two tabs (the home city
// and the war base), the one in use of each camp marked. A slot is edited in the layout editor,
// copied into another slot or used (the city takes its arrangement and the server is told). The
// layouts themselves are BaseLayouts'.
#include "Game/City/BaseLayouts.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <array>
#include <string>

class ListMapBuildingGUI : public BasePopupDialog, public DialogInstance<ListMapBuildingGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/list_map_gui.json";
    static constexpr const char* kWarningPicture = "tarn_gui/NewProject/unpack/SXMap/xcb.png";
    static constexpr int kCloseTag = 0;
    static constexpr int kMainTabTag = 1;
    static constexpr int kClanTabTag = 2;
    static constexpr int kEditTag = 3;
    static constexpr int kCopyTag = 4;
    static constexpr int kUseTag = 5;
    static constexpr int kCancelTag = 6;
    static constexpr int kThumbnailTag = 141;
    static constexpr int kWarningTag = 143;
    static constexpr int kArrowTag = 110;

    // Stores the live city into the main camp's slot in use.
    static void saveCurrentData();
    // Layouts stored since the start.
    static int saves;
    // Opens the saved-layout list: the home city's with true.
    static void startWithCityMode(bool cityMode);
    // How often the list was opened, and for what.
    static int openings;
    static bool openedForCity;
    // 0 the main camp's tab is shown, 1 the clan camp's; kept between openings.
    static int campMode;

    // The slot's thumbnail file name, "map_<slot><user id>.png", in the writable folder.
    static std::string thumbnailName(int slot);
    // Writes the slot's thumbnail from the city map as shown.
    static void getCurrentMapImg(int slot);

    static ListMapBuildingGUI* create() { return createDialog<ListMapBuildingGUI>(); }
    bool init() override;
    std::string typeName() const override { return "ListMapBuildingGUI"; }
    void startDialog() override;

    void onButtonClick(engine::Ref* sender, unsigned event);
    void selectMap(engine::Ref* sender, unsigned event);
    virtual void selectMap(int slot, bool confirm);
    virtual void showMainCamp();
    virtual void showClanCamp();
    virtual void updateData();
    virtual void copyMap();
    virtual void cancelCopy();
    virtual void editMap();
    virtual void useMap();
    void doEditMap();
    void doUseMap();

    int getSelectedSlot() const { return selectedSlot; }
    bool isCopyMode() const { return copyMode; }
    bool isUseEnabled() const;
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    fr::Button* slotButton(int slot) const;
    void setEnabled(const char* name, bool enabled);
    CustomExt::UIWidget* root = nullptr;
    int selectedSlot = 0;
    bool copyMode = false;
    std::array<bool, BaseLayouts::kSlots> valid{};
};
