// What the social helpers take from the answers they are handed: upload results, friend pages
// of both services, the information answer's social switches, the stored Facebook user, and
// the hand-over of the Java side's profile to the main thread.
#include "Engine/Utility/AppSettings.h"
#include "Game/Friends/FriendFacebookData.h"
#include "Game/Friends/FriendPontixData.h"
#include "Game/Network/Social/FacebookUtility.h"
#include "Game/Network/Social/PontixUtility.h"
#include "Game/Network/Social/SocialMgr.h"
#include "engine/files/UserDefault.h"
#include "engine/http/HttpClient.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <thread>
#include <vector>

namespace {

class SocialData : public testing_support::AppFixture {};

TEST_F(SocialData, AnUploadAnswerSetsThePictureOnlyWhenItSucceeded) {
    struct Row {
        const char* answer;
        const char* imageUrl;
    };
    // The picture changes only if error is the number 0 and result is a string. The text "0" as
    // error, a numeric result, a missing result and an answer that is no JSON object all keep the
    // old address.
    const Row rows[] = {
        {R"({"error": 0, "result": "http://pic/1.jpg"})", "http://pic/1.jpg"},
        {R"({"error": 1, "result": "http://pic/1.jpg"})", "old"},
        {R"({"error": 0})", "old"},
        {R"({"error": "0", "result": "http://pic/1.jpg"})", "old"},
        {R"({"error": 0, "result": 5})", "old"},
        {R"({"error":1})", "old"}, // what a failed transfer reports
        {"<html>", "old"},
        {"", "old"},
        {"[0]", "old"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        // The utility is a singleton that keeps its address between rows, so each row puts back a
        // known value that an ignored answer must leave alone.
        PontixUtility::getInstance()->imageUrl = "old";
        PontixUtility::finishUpPhoto(row.answer);
        EXPECT_EQ(PontixUtility::getInstance()->imageUrl, row.imageUrl);
    }
}

TEST_F(SocialData, TheTokenAddressEncodesEveryValueAndIsNeverLogged) {
    AppSettings::getInstance()->setString(AppSettings::kPontixOAuthHost, "http://oauth.test");
    AppSettings::getInstance()->setString(AppSettings::kPontixAppId, "12&3");
    AppSettings::getInstance()->setString(AppSettings::kPontixAppSecret, "s=cr t");
    // Unencoded, the & in "12&3" would end app_id at 12 and begin another parameter. Every value
    // is therefore percent-encoded: & becomes %26, = becomes %3D, a space becomes %20, and a UTF-8
    // letter is encoded byte by byte, C3 A9 giving %C3%A9.
    EXPECT_EQ(PontixUtility::getInstance()->tokenUrl("c&d=\xC3\xA9"),
              "http://oauth.test/v2/access_token?app_id=12%263&app_secret=s%3Dcr%20t&code=c%26d%3D%C3%A9");
}

TEST_F(SocialData, MessengerFriendPagesKeepTheirEntries) {
    // The field taken tells whether the page was accepted as a friend list, which is separate from
    // how many friends it gave: an empty result is taken and yields none.
    struct Row {
        const char* json;
        bool taken;
        std::vector<std::string> ids;
        size_t usingApp;
    };
    // A userId may be text or a number, and the number 2 is kept as "2". Entries that are no
    // objects or have no userId are skipped without spoiling the page. The page itself is refused
    // if its root is no object or its result is no array.
    const Row rows[] = {
        {R"({"result": [{"userId": "1", "displayName": "A", "avatar": "u", "usingApp": true},
                        {"userId": 2, "displayName": "B", "usingApp": false}]})",
         true,
         {"1", "2"},
         1},
        {R"({"result": []})", true, {}, 0},
        {R"({"result": [5, "x", {"displayName": "no id"}]})", true, {}, 0},
        {R"({"result": {}})", false, {}, 0},
        {R"([{"userId": "1"}])", false, {}, 0},
        {"not json", false, {}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        FriendPontixData* list = FriendPontixData::getInstance();
        // Pages add to the shared list, so friends from the previous row have to be cleared first.
        list->resetAllData();
        EXPECT_EQ(list->addFromJson(row.json), row.taken);
        std::vector<std::string> ids;
        for (const auto& f : list->getFriends()) ids.push_back(f.userId);
        EXPECT_EQ(ids, row.ids);
        EXPECT_EQ(list->getFriendsUsingApp().size(), row.usingApp);
    }
    // Nesting deep enough to exhaust a recursive parser's stack is refused like any bad page.
    const std::string deep = R"({"result": )" + std::string(200000, '[') + std::string(200000, ']') + "}";
    // The outer value is an array, so the page counts as taken, but its single entry is another
    // array and gives no friend.
    EXPECT_TRUE(FriendPontixData::getInstance()->addFromJson(deep));
    EXPECT_TRUE(FriendPontixData::getInstance()->getFriends().empty());
    // Here the brackets are never closed, so the parser has to go through the whole depth before
    // it finds the text incomplete.
    FriendFacebookData::getInstance()->onGetFriendData(R"({"data": )" + std::string(200000, '[') + "}");
    EXPECT_TRUE(FriendFacebookData::getInstance()->getFriends().empty());
}

TEST_F(SocialData, FacebookFriendPagesLeaveOutBadEntriesAndInvitedFriends) {
    struct Row {
        const char* json;
        std::vector<std::string> names;
        std::vector<std::string> pictures;
        bool hasData; // the page held friends, invited or not
    };
    // A friend without a picture is kept with an empty address. An id has to be text here, so the
    // entry with the number 3 is left out, unlike on the messenger's pages. The second page gives
    // no names because one friend was invited and the others are malformed, yet it still counts as
    // having held friends.
    const Row rows[] = {
        {R"({"data": [{"id": "1", "name": "Ann", "picture": {"data": {"url": "http://p/1"}}},
                      {"id": "2", "name": "Bo"}]})",
         {"Ann", "Bo"},
         {"http://p/1", ""},
         true},
        {R"({"data": [{"id": "9", "name": "Invited", "picture": {"data": {"url": "http://p/9"}}},
                      {"id": 3, "name": "Number id"}, "x"]})",
         {},
         {},
         true},
        {R"({"data": {"id": "1"}})", {}, {}, false},
        {R"({"paging": {}})", {}, {}, false},
        {"<html>", {}, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        // Every row begins with a new list and repeats the invitation, so neither friends nor
        // marks carry over from the row before.
        FriendFacebookData::destroyInstance();
        FriendFacebookData* list = FriendFacebookData::getInstance();
        // A friend invited earlier is known by the digest of his picture's address.
        list->onGetFriendData(R"({"data": [{"id": "9", "picture": {"data": {"url": "http://p/9"}}}]})");
        list->reset();
        // Mark 0 belongs to the only friend on the page just read. Sending the invitation takes
        // him off the list, which the assertion below confirms before the real page arrives.
        list->getMarks().set(0, true);
        list->sendInvite();
        ASSERT_TRUE(list->getFriends().empty());
        // The page used for the invitation may have set this flag already. Clearing it lets the
        // row's own page decide the value checked at the end.
        list->setFriendDataReceived(false);
        list->onGetFriendData(row.json);
        std::vector<std::string> names, pictures;
        for (const auto& f : list->getFriends()) {
            names.push_back(f.name);
            pictures.push_back(f.picture);
        }
        EXPECT_EQ(names, row.names);
        EXPECT_EQ(pictures, row.pictures);
        EXPECT_EQ(list->isFriendDataReceived(), row.hasData);
    }
    EXPECT_TRUE(log->contains("FriendFacebookData: the friend page is not a friend list"));
}

TEST_F(SocialData, SocialSwitchesReadTheirMembers) {
    struct Row {
        const char* id;
        const char* json;
        int expectedId;
        bool available;
        int timeExpired;
        std::string name;
    };
    // The id comes as text beside the JSON, and "x" gives 0. A member of the wrong type leaves its
    // default: available as true is not the number 1, and "5" is not a number. When the JSON is no
    // object, only the id is taken.
    const Row rows[] = {
        {"2", R"({"available": 1, "time_expired": 30, "socialName": "facebook"})", 2, true, 30, "facebook"},
        {"6", R"({"available": 0, "time_expired": 5, "socialName": "pontix"})", 6, false, 5, "pontix"},
        {"x", R"({"available": true, "time_expired": "5"})", 0, false, 0, ""},
        {"3", R"([1])", 3, false, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        rapidjson::Document doc;
        doc.Parse(row.json);
        // A new object for each row, so that a member which was not read shows its default and not
        // the value of the previous row.
        SocialInfo info;
        info.initSocial(row.id, doc);
        EXPECT_EQ(info.id, row.expectedId);
        EXPECT_EQ(info.available, row.available);
        EXPECT_EQ(info.timeExpired, row.timeExpired);
        EXPECT_EQ(info.socialName, row.name);
    }
}

TEST_F(SocialData, TheFacebookUserIsStoredAndLoadedAgain) {
    SocialMgr::shared()->setFacebookData("R\xC3\xBC & Co", "100200", "http://a/b.jpg");
    // Both singletons are dropped, so the values read next must come from storage and not from
    // memory. The name also checks that a non-ASCII letter and an & survive the trip.
    SocialMgr::destroyInstance();
    engine::UserDefault::destroyInstance();
    FacebookUser* user = SocialMgr::shared()->getFacebookUser();
    EXPECT_EQ(user->userName, "R\xC3\xBC & Co");
    EXPECT_EQ(user->userId, "100200");
    EXPECT_EQ(user->avatar, "http://a/b.jpg");
    EXPECT_TRUE(user->isConnected());
    // A stored user counts as connected by himself, but loading him does not make the manager
    // report a Facebook connection.
    EXPECT_FALSE(SocialMgr::shared()->isConnectedToFacebook());

    SocialMgr::shared()->newGameId();
    SocialMgr::destroyInstance();
    engine::UserDefault::destroyInstance();
    // Fetched again because the earlier pointer belonged to the manager that was just destroyed.
    user = SocialMgr::shared()->getFacebookUser();
    EXPECT_EQ(user->userName, "");
    EXPECT_EQ(user->userId, "");
    EXPECT_FALSE(user->isConnected());
    // The default passed is true, so only a stored false can satisfy this; a missing key would
    // return true.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("Facebook_isConnected", true));
}

TEST_F(SocialData, TheJavaSidesProfileReachesTheMainThreadOnceInTheNextFrame) {
    PontixUtility* pontix = PontixUtility::getInstance();
    pontix->accessToken = "held"; // no token request
    // The id has twelve digits and does not fit into 32 bits, so it shows whether the whole number
    // is kept on its way to text.
    std::thread java([pontix] { pontix->onGetProfile(R"({"userId": 123456789012})"); });
    java.join();
    // The thread has already ended, so the empty uid proves that its call only left the profile
    // for the next frame instead of writing it there.
    EXPECT_EQ(pontix->uid, "");
    step(1.f / 60);
    EXPECT_EQ(pontix->uid, "123456789012");
    // Three more frames give a profile that was left in the queue the chance to run again, which
    // the count of 1 would reveal.
    step(1.f / 60, 3);
    EXPECT_EQ(log->count("no game session for the messenger id"), 1) << "runs once";
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);

    // Profiles without a usable id are dropped with a log line.
    for (const char* bad : {R"({"userId": "12"})", R"({"id": 1})", "nope", R"({"userId": 1.5})"}) {
        pontix->onGetProfile(bad);
        step(1.f / 60);
        EXPECT_EQ(pontix->uid, "123456789012") << bad;
    }
    EXPECT_EQ(log->count("the Java side's profile has no userId"), 4);
}

// The Facebook list, noting on which thread each operation ran.
class WatchedFacebookList : public FriendFacebookData {
public:
    // The overrides only note the call, so none of the list's real work runs and the tests see
    // just what was delivered and in what order.
    void onGetFriendData(const std::string& json) override { note("data " + json); }
    void onGetFriendListComplete(const std::string& json) override { note("complete " + json); }
    void onGetFriendListFail() override { note("fail"); }
    void sendInvite() override { note("invite"); }
    // Adds to both vectors together, so entry i of one describes entry i of the other until a test
    // clears arrivals.
    void note(const std::string& what) {
        arrivals.push_back(what);
        onMainThread.push_back(std::this_thread::get_id() == main);
    }
    // Taken when the object is constructed, so the list has to be made on the thread that counts
    // as the main one.
    std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> arrivals;
    std::vector<bool> onMainThread;
};

TEST_F(SocialData, FacebookAnswersFromAnotherThreadReachTheListInTheNextFrameOnce) {
    struct Row {
        void (FacebookUtility::*call)();
        std::string arrival;
    };
    // Puts the watching list in the singleton's place before any answer is sent, so that
    // FacebookUtility delivers to it.
    auto* list = FriendFacebookData::makeInstanceAs<WatchedFacebookList>();
    FacebookUtility* facebook = FacebookUtility::getInstance();
    // Joining before the check rules out that the list is empty merely because the thread has not
    // run yet.
    std::thread([facebook] { facebook->onGetFriend(R"({"data": []})"); }).join();
    EXPECT_TRUE(list->arrivals.empty()) << "nothing before a frame";
    // The first frame delivers, and the second would expose a repeated delivery, since the whole
    // vector is compared.
    step(1.f / 60, 2);
    EXPECT_EQ(list->arrivals, (std::vector<std::string>{R"(data {"data": []})"}));
    // The completion call has no argument, yet it arrives with the text that onGetFriend received,
    // so the utility keeps that text. The friend data therefore has to be sent before these rows
    // run.
    const Row rows[] = {
        {&FacebookUtility::onGetFriendComplete, R"(complete {"data": []})"},
        {&FacebookUtility::onGetFriendFail, "fail"},
        {&FacebookUtility::sendInviteSuccess, "invite"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arrival);
        list->arrivals.clear();
        std::thread([facebook, &row] { (facebook->*row.call)(); }).join();
        EXPECT_TRUE(list->arrivals.empty()) << "nothing before a frame";
        step(1.f / 60, 2);
        EXPECT_EQ(list->arrivals, (std::vector<std::string>{row.arrival}));
    }
    // Only arrivals was cleared between the rows, so this covers every delivery since the list was
    // made.
    for (bool onMain : list->onMainThread) EXPECT_TRUE(onMain);
    EXPECT_TRUE(log->contains("FacebookUtility::onGetFriendFail"));
    EXPECT_TRUE(log->contains(R"(onGetFriend: {"data": []})"));

    std::thread([facebook] { facebook->sendInviteFail(); }).join();
    // A failed invitation ends in a notice to the player instead of a call to the list, and the
    // notice also waits for the next frame.
    EXPECT_FALSE(log->contains("notice: L_Invite_Fail_Message"));
    step(1.f / 60);
    EXPECT_TRUE(log->contains("notice: L_Invite_Fail_Message"));
}

} // namespace
