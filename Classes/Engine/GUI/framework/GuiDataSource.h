#pragma once

namespace fr {

class GuiMgr;
class Screen;
class Popup;

// Makes screens and popups the manager is asked for but does not hold. The answer is not yet
// referenced by anyone; the manager takes the reference.
class GuiDataSource {
public:
    virtual ~GuiDataSource() = default;
    virtual Screen* createScreenById(GuiMgr* mgr, int id) = 0;
    virtual Popup* createPopupById(GuiMgr* mgr, int id) = 0;
};

} // namespace fr
