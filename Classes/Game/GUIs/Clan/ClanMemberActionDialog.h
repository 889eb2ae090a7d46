#pragma once

// The clan member action dialog. One per process.
class ClanMemberActionDialog {
public:
    static ClanMemberActionDialog* getInstance();
    // The instance if it has been made, else nullptr.
    static ClanMemberActionDialog* getCurInstance();
    static void destroyInstance();
    virtual ~ClanMemberActionDialog() = default;

protected:
    ClanMemberActionDialog() = default;
};
