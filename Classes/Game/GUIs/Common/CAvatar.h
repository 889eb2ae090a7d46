#pragma once
// A player's profile picture: shows the default picture at once and takes the downloaded one
// when it arrives. A picture is downloaded once, into the writable folder, and then read from
// there.
#include "Engine/Network/IDownloadHandler.h"
#include "engine/nodes/Sprite.h"

#include <string>

class CAvatar : public engine::Sprite, public IDownloadHandler {
public:
    static constexpr const char* kDefaultPicture = "lobby/default_avatar.jpg";
    // Addresses of this kind are players of the game itself: they keep the default picture.
    static constexpr const char* kNpcMark = "@NPC";
    static constexpr float kUpdateDelay = 0.01f;

    // nullptr when the texture is missing or empty.
    static CAvatar* create(engine::Texture2D* texture);
    // nullptr when there is no such frame.
    static CAvatar* createWithSpriteFrame(const char* frameName);
    // The default picture, then the local file of `fileName` if there is one, else the download
    // of `url` into it. nullptr when the default picture cannot be had.
    static CAvatar* create(const char* fileName, const char* url);

    void setImage(const char* fileName, const char* url);
    // The writable folder followed by the file name; "" for a name that is not a plain file name.
    static std::string filePathFromUrl(const char* fileName, const char* url);

    void onFinishDownload(DownloadResult result, const char* url, const char* filePath) override;
    void updateImage(float dt);
    void checkAndSetTexture(engine::Texture2D* texture);

    const std::string& getFilePath() const { return filePath; }
    std::string typeName() const override { return "CAvatar"; }
    ~CAvatar() override;

private:
    bool initWithDefaultPicture();
    // Shows the local picture, or queues its download when there is none.
    void showOrFetch(const std::string& local, const char* url);
    // Shows the picture file; false (and the file removed, so it is fetched again) when it is not one.
    bool takePictureFile(const std::string& path);

    std::string filePath;
};
