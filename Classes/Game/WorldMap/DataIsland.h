#pragma once
// One island of the clan's world map as the server describes it, with the node's own place and
// picture (x, y and the picture type are never sent; new data for an island keeps them).
#include <string>

struct DataIsland {
    int islandId = 0; // 0 is the clan's home island
    int mapClanId = 0;
    int ownerId = 0; // 0 when nobody owns it
    long long islandTime = 0;
    int holderId = 0; // the owner unless another player took it
    std::string ownerName;
    std::string holderName;
    int holderClanId = 0;
    int holderClanAvatar = 0; // below 1: none
    std::string holderClanName;
    bool helpRequested = false;
    int secondTime = 0;
    int x = 0;
    int y = 0;
    int pictureType = 0;

    // The server's fields of `news` over this record; the node's place and picture stay.
    void takeServerFields(const DataIsland& news) {
        const int keptX = x, keptY = y, keptType = pictureType;
        *this = news;
        x = keptX;
        y = keptY;
        pictureType = keptType;
    }
};
