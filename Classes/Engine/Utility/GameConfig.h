#pragma once
// The resource-scrambling switches of "Config.json", and a few values older code paths carry.
#include "Engine/Utility/ManagerInstance.h"

#include <string>
#include <vector>

class GameConfig : public ManagerInstance<GameConfig> {
public:
    // Created and loaded on first use; destroyed with the application object.
    static GameConfig* shared();
    static void destroyShare();
    virtual ~GameConfig() = default;

    bool isEncryptImage() const { return encryptImage_; }
    bool isEncryptCommon() const { return encryptCommon_; }

    const std::string& getLinkDownLoad() const { return linkDownload_; }
    void setLink(const std::string& link) { linkDownload_ = link; }
    const std::string& getServerIp() const { return serverIp_; }
    int getServerPort() const { return serverPort_; }
    int getStoreType() const { return storeType_; }
    int getCurrentVersion() const { return currentVersion_; }
    bool hasNewVersion(int version) const { return currentVersion_ < version; }
    std::vector<std::string> getListMoneyCardToRuby() const { return moneyCards_; }
    void updateMoneyRubyCard(const std::vector<std::string>& cards) { moneyCards_ = cards; }

private:
    friend class ManagerInstance<GameConfig>;
    GameConfig() = default;
    void instanceMade() { load(); }
    void load();

    bool encryptImage_ = false;
    bool encryptCommon_ = false;
    std::string serverIp_;
    int serverPort_ = 0;
    std::string linkDownload_;
    int storeType_ = 0;
    int currentVersion_ = 0;
    std::vector<std::string> moneyCards_;
};
