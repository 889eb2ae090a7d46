#pragma once
// The messenger-service bridge over its open HTTP interface: the OAuth access token, the
// player's profile and messenger id, the friend list in pages, friend messages and invitations,
// and the upload of the picture that messages carry. Main thread only, except onGetFriend and
// onGetProfile, which the Java side may call from its own thread.
//
// Every value put into a URL or a form is percent-encoded; the access token and the application
// secret never reach the log (requests are logged by tag only).
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {
class HttpRequest;
class HttpResponse;
} // namespace engine

class PontixUtility : public engine::Ref, public ManagerInstance<PontixUtility> {
public:
    // Friends asked per page; a shorter page is the last.
    static constexpr int kFriendPageSize = 50;
    // An answer longer than this is refused (the service's answers are small JSON objects).
    static constexpr size_t kMaxAnswerBytes = 2u * 1024 * 1024;
    // The packaged picture sent with friend messages, and its name in the upload.
    static constexpr const char* kUploadPicture = "loading.jpg";
    // Request 16001: the player's messenger id for the game server.
    static constexpr int kSetPontixIdCommand = 16001;

    // Position of the next friend page.
    static int cusPos;

    std::string uid;
    std::string accessToken;
    std::string imageUrl;
    // "fail" once the game server refused the messenger id (16001).
    std::string status;

    ~PontixUtility() override = default;

    // The access token when none is held (answered by onGetToken).
    virtual void getTokenPontix();
    // The native road: with a token held the Java side logs out of the messenger; otherwise the
    // token is asked for (answered by onGetTokenNative).
    virtual void getTokenPontixNative();
    void onGetToken(engine::Ref* client, engine::Ref* response);
    void onGetTokenNative(engine::Ref* client, engine::Ref* response);

    virtual void getPontixProfileNative();
    void onGetProfileNative(engine::Ref* client, engine::Ref* response);
    // The Java side's profile ("userId"); any thread. The token and 16001 follow on the main
    // thread.
    virtual void onGetProfile(const std::string& json);
    // Runs once per profile: the token, then 16001 with uid.
    void runRequestToken(float dt);

    // The friend list from the first page on.
    virtual void getPontixFriendNative();
    virtual void doGetPontixFriend();
    void onGetFriendNative(engine::Ref* client, engine::Ref* response);
    // The Java side's friend list; any thread.
    virtual void onGetFriend(const std::string& json);

    virtual void sendFriendMessage(const std::vector<std::string>& ids, const std::string& text);
    virtual void sendInviteMessage(const std::vector<std::string>& ids, const std::string& text);
    void onSendMessage(engine::Ref* client, engine::Ref* response);

    // Uploads the packaged picture; its address comes back through finishUpPhoto.
    virtual void upPhoto();
    static void finishUpPhoto(std::string answer);

    // The addresses of the requests, as sent.
    std::string tokenUrl(const std::string& code) const;
    std::string profileUrl() const;
    std::string friendPageUrl() const;
    std::string messageUrl(const std::string& act, const std::vector<std::string>& ids, const std::string& text) const;
    std::string uploadUrl() const;

protected:
    friend class ManagerInstance<PontixUtility>;
    PontixUtility() = default;
    void instanceEnding();

private:
    void get(const std::string& url, const char* tag, engine::SEL_HttpResponse selector);
    void sendMessage(const char* act, const std::vector<std::string>& ids, const std::string& text);
    void sendPontixId();

    std::mutex profileMutex_;
    std::string pendingProfileUid_;
};
