#pragma once
// Fetches friends' pictures for the rows of the invitation list, one at a time, newest request
// first, into the texture cache under their address; a picture is fetched once. Main thread.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/GUIs/Common/AvatarReq.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <deque>
#include <string>

namespace engine {
class Sprite;
}

class AvatarMgr : public engine::Ref, public ManagerInstance<AvatarMgr> {
public:
    // Requests kept waiting behind the current one; an older one is dropped.
    static constexpr size_t kMaxWaiting = 7;
    static constexpr const char* kPlaceholderFrame = "train_troop_gui/small_icon/ARM_3.png";

    // A sprite at once: the picture when it is cached, else the placeholder (nullptr when the
    // placeholder frame is missing too); the row is refreshed when the picture arrives.
    virtual engine::Sprite* getAvatar(const std::string& url, int cell);
    virtual void doRequestAvatar(const AvatarReq& request);
    void repondAvatar(engine::Ref* client, engine::Ref* response);

    const std::string& getCurrentUrl() const { return currentUrl; }
    int getCurrentCell() const { return currentCell; }
    // Oldest first.
    const std::deque<AvatarReq>& getWaiting() const { return waiting; }

    ~AvatarMgr() override = default;

protected:
    friend class ManagerInstance<AvatarMgr>;
    AvatarMgr() = default;

private:
    void serveNext();

    std::string currentUrl;
    int currentCell = 0;
    std::deque<AvatarReq> waiting;
};
