#pragma once
// Reports game events to the analytics service: each event is one small JSON body POSTed to
// "<host>/1/<game key>/<category>" with an "Authorization" header holding the MD5 digest of the
// body followed by the secret key. Nothing is sent unless NEED_LOG is on; nothing is queued,
// batched or retried. The host and both key sets are settings (AppSettings); neither key is ever
// logged. Main thread only: the engine's HTTP client answers on the main thread.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

#include <string>

class GALogSender : public engine::Ref, public ManagerInstance<GALogSender> {
public:
    // The currency of every amount the sender reports: prices are turned into whole dollars.
    static constexpr const char* kCurrency = "USD";
    // Areas that get a level appended: the player's, and the town hall's.
    static constexpr const char* kAreaLevel = "AREA_LEVEL_";
    static constexpr const char* kAreaTownHallLevel = "AREA_TH_LEVEL_";

    // The system time in whole seconds when the sender was made; the events' "session_id".
    int startTime = 0;
    // The last network step of the connection and log-in code ("connect server", "send login").
    std::string lastStep;

    ~GALogSender() override = default;

    // Event id part1 ":" part2 ":" part3.
    virtual void sendDesignEvent(const std::string& part1, const std::string& part2, const std::string& part3,
                                 float value, const std::string& area, float x, float y, float z);
    // part3 ":" part4 as one third part.
    virtual void sendDesignEvent(const std::string& part1, const std::string& part2, const std::string& part3,
                                 const std::string& part4, float value, const std::string& area, float x, float y,
                                 float z);
    // A purchase of the premium currency at `price` as the purchase screens give it.
    virtual void sendBusinessEvent(const std::string& part1, const std::string& part2, const std::string& part3,
                                   float price, const std::string& area, float x, float y, float z);
    virtual void sendBusinessEvent(const std::string& part1, const std::string& part2, const std::string& part3,
                                   const std::string& part4, float price, const std::string& area, float x, float y,
                                   float z);
    // The device's user event, once the player's information has arrived after log-in.
    virtual void sendUserEvent();
    // Accepted and kept as the last error; never sent.
    virtual void sendErrorEvent(const std::string& message, const std::string& severity);
    // POSTs `body` to the endpoint of `category` ("design", "business", "user") when NEED_LOG is on.
    virtual void sendData(const std::string& body, const std::string& category);
    void onRequestCompleted(engine::Ref* client, engine::Ref* response);

    // The keys of the set DEVELOPER_MODE chooses (the live set when it is 2).
    static std::string gameKey();
    static std::string secretKey();
    // "<host>/1/<game key>/<category>".
    static std::string endpoint(const std::string& category);
    // MD5 of the body's bytes followed by the secret, as 32 lower-case hexadecimal digits.
    static std::string authorization(const std::string& body, const std::string& secret);
    // The whole dollars a purchase at `price` is worth (SMS tiers, card promotion).
    static int dollarValue(float price);
    // The area with the player's or the town hall's level appended where it asks for one; with
    // no town hall, `playerLevelWithoutHall` chooses between the player's level and nothing.
    static std::string fixArea(const std::string& area, bool playerLevelWithoutHall);

    // The last body made (sent or not, as NEED_LOG says) and its category.
    const std::string& getLastBody() const { return lastBody_; }
    const std::string& getLastCategory() const { return lastCategory_; }
    // The last error event accepted.
    const std::string& getLastError() const { return lastError_; }
    const std::string& getLastErrorSeverity() const { return lastErrorSeverity_; }

protected:
    friend class ManagerInstance<GALogSender>;
    GALogSender();

private:
    // Fills the common fields and records the body before it goes to sendData.
    void sendBody(const std::string& body, const std::string& category);

    std::string lastBody_;
    std::string lastCategory_;
    std::string lastError_;
    std::string lastErrorSeverity_;
};
