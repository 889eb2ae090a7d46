#pragma once
// Advertising and leaderboard hooks of other platforms; nothing to do on this one.
class DeviceUtils {
public:
    static void showAds();
    static void hideAds();
    static void showLeaderboard();
    static void sendHighscore(double score);
};
