#pragma once
// One log-in or registration attempt of a portal account ("lacc") by user name and password.
// Only the MD5 digest of the password is sent; neither is logged or stored.
#include "engine/base/Ref.h"

#include <string>

class LumomeOAuth : public engine::Ref {
public:
    static LumomeOAuth* create(); // autoreleased; the request keeps it until answered

    void onLogin(const char* userName, const char* password);
    void onRegister(const char* userName, const char* password);
    void responeLogin(engine::Ref* client, engine::Ref* response);
    void responeRegister(engine::Ref* client, engine::Ref* response);
    void parseDataLogin(const char* text);
    void parseDataRegister(const char* text);
    void responeAccessToken();
    void onRegisterSuccess();
    void onLoginLumomeError() {}

    // The portal's form body: both values percent-encoded.
    static std::string formBody(const std::string& userName, const std::string& passwordDigest);
    // 32 lower-case hexadecimal digits.
    static std::string md5Hex(const std::string& text);

    const std::string& getUserName() const { return userName; }
    bool hasSid() const { return !sid.empty(); }

private:
    void post(const std::string& url, const char* tag, engine::SEL_HttpResponse handler);

    std::string userName;
    std::string passwordDigest;
    std::string sid;
};
