#pragma once
// Moves the Java side's Facebook friend-list and invitation answers onto the main thread and
// hands them to the Facebook friend list. Each operation may be called from any thread: it only
// stores its data and queues a callback that runs once on the main thread.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

#include <mutex>
#include <string>

class FacebookUtility : public engine::Ref, public ManagerInstance<FacebookUtility> {
public:
    ~FacebookUtility() override = default;

    void onGetFriend(const std::string& json);
    void onGetFriendComplete();
    void onGetFriendFail();
    void sendInviteSuccess();
    void sendInviteFail();

    // The main-thread halves.
    void runRequestToken(float dt);
    void reloadInviteGUI(float dt);
    void notifyGetFriendFail(float dt);
    void onSendInviteSuccess(float dt);
    void onSendInviteFail(float dt);

    std::string getFriendData();

protected:
    friend class ManagerInstance<FacebookUtility>;
    FacebookUtility() = default;

private:
    // Queues one main-thread run of the member on the instance alive then.
    static void later(void (FacebookUtility::*member)(float));

    std::mutex mutex_;
    std::string friendData;
};
