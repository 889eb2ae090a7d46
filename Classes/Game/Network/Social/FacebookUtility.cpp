/*
 * Carries the results of Facebook friend and invite requests over to the main thread, where most
 * go on to FriendFacebookData and a failed invite becomes a notice. The callbacks may arrive on
 * another thread, so they do no game work themselves: they queue a member through later, and
 * onGetFriend first stores the friend JSON under the mutex. The queued members that need the JSON
 * read a copy back under the same mutex.
 */
#include "Game/Network/Social/FacebookUtility.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Friends/FriendFacebookData.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

void FacebookUtility::later(void (FacebookUtility::*member)(float)) {
    // The scheduler's hand-over queue is the one part of it safe from another thread.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([member] {
        // The instance is looked up when the job runs, not captured, so a job that outlives the
        // object does nothing.
        if (FacebookUtility* self = FacebookUtility::getCurInstance()) (self->*member)(0);
    });
}

std::string FacebookUtility::getFriendData() {
    std::lock_guard<std::mutex> lock(mutex_);
    return friendData;
}

void FacebookUtility::onGetFriend(const std::string& json) {
    {
        // The inner scope frees the mutex before the job is queued; storing first lets that job
        // find this JSON or a newer one.
        std::lock_guard<std::mutex> lock(mutex_);
        friendData = json;
    }
    engine::log("onGetFriend: %s", json.c_str());
    later(&FacebookUtility::runRequestToken);
}

void FacebookUtility::onGetFriendComplete() { later(&FacebookUtility::reloadInviteGUI); }

void FacebookUtility::onGetFriendFail() {
    engine::log("FacebookUtility::onGetFriendFail");
    later(&FacebookUtility::notifyGetFriendFail);
}

void FacebookUtility::sendInviteSuccess() { later(&FacebookUtility::onSendInviteSuccess); }

void FacebookUtility::sendInviteFail() { later(&FacebookUtility::onSendInviteFail); }

void FacebookUtility::runRequestToken(float) { FriendFacebookData::getInstance()->onGetFriendData(getFriendData()); }

void FacebookUtility::reloadInviteGUI(float) {
    FriendFacebookData::getInstance()->onGetFriendListComplete(getFriendData());
}

void FacebookUtility::notifyGetFriendFail(float) { FriendFacebookData::getInstance()->onGetFriendListFail(); }

void FacebookUtility::onSendInviteSuccess(float) { FriendFacebookData::getInstance()->sendInvite(); }

void FacebookUtility::onSendInviteFail(float) {
    const std::string text = localizedText("L_Invite_Fail_Message");
    engine::log("notice: %s", text.c_str());
    DialogsView::get().popUpNotify(text, engine::Color3B(255, 255, 255));
}
