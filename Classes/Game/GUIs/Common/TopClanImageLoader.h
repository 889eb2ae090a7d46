#pragma once
// The top-clan picture of the clan tournament: an ImageLoader whose cache file counts only when
// it was fetched during the current tournament (its start is kept in the user defaults under
// the MD5 of the address); the picture goes to the top-clan tutorial dialog, which also hears of a failed fetch.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/GUIs/Common/ImageLoader.h"

class TopClanImageLoader : public ImageLoader, public ManagerInstance<TopClanImageLoader> {
public:
    using ManagerInstance<TopClanImageLoader>::getInstance;
    using ManagerInstance<TopClanImageLoader>::destroyInstance;
    // A loader of its own (autoreleased), for one page: a second fetch never takes the first's address.
    static TopClanImageLoader* create();

    void onRequestImgCompleted(engine::Ref* client, engine::Ref* response) override;
    using ImageLoader::getImage;
    engine::Sprite* getImage(std::string url) override;

protected:
    friend class ManagerInstance<TopClanImageLoader>;
    TopClanImageLoader() = default;
};
