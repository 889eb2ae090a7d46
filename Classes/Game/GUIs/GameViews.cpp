/*
 * Binds the game's views to the screen objects that implement them, by handing each view's install
 * a pointer. installGameViews makes the implementations, or fetches the shared ones, and
 * removeGameViews detaches views by passing null. The pointers stay valid after installGameViews
 * returns because its own objects are function-local statics, built on the first call and kept
 * until the process ends. A later call therefore installs the same objects again, with whatever
 * state they hold.
 */
#include "Game/GUIs/GameViews.h"

#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/Building/BuildingScreens.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/City/LayoutEditorScreen.h"
#include "Game/GUIs/Clan/ClanScreens.h"
#include "Game/GUIs/ClanWar/ClanWarScreens.h"
#include "Game/GUIs/Clan/ChallengeScreens.h"
#include "Game/GUIs/Common/GameDialogs.h"
#include "Game/GUIs/Event/EventScreens.h"
#include "Game/GUIs/Items/ItemScreens.h"
#include "Game/GUIs/Login/LoginScreens.h"
#include "Game/GUIs/Payment/PaymentScreens.h"
#include "Game/GUIs/Replay/ReplayPanels.h"
#include "Game/GUIs/Setting/SettingScreens.h"
#include "Game/GUIs/Train/TrainingScreens.h"
#include "Game/GUIs/Tournament/TournamentScreens.h"
#include "Game/GUIs/Tutorial/TutorialScreens.h"
#include "Game/GUIs/WorldMap/WorldMapScreens.h"
#include "Game/GUIs/RockMaze/RockMazeScreens.h"
#include "Game/Screens/GameScreenLoop.h"
#include "Game/Screens/StartupScreens.h"
#include "Game/GUIs/Olympus/OlympusScreens.h"
#include "Game/GUIs/Friends/FriendScreens.h"
#include "Game/GUIs/Bomber/BomberScreens.h"
#include "Game/GUIs/Shop/RankingScreens.h"
#include "Game/GUIs/ResIsland/ResIslandScreens.h"

// Each static is built when control first reaches its line, just before its install. The order of
// the pairs is thus also the order of construction, and a constructor that reaches for a view
// finds only those bound above it. A new screen family needs storage that lasts as long as these:
// an automatic variable would leave its view with a dangling pointer.
void installGameViews() {
    static GameDialogs dialogs;
    DialogsView::install(&dialogs);
    static ClanScreens clan;
    ClanWindowView::install(&clan);
    static LoginScreens login;
    LoginView::install(&login);
    static SettingScreens settings;
    SettingsView::install(&settings);
    static PaymentScreens payment;
    PaymentView::install(&payment);
    static EventScreens events;
    EventsView::install(&events);
    static LayoutEditorScreen layoutEditor;
    LayoutEditorView::install(&layoutEditor);
    static TrainingScreens training;
    TrainingView::install(&training);
    // No local static here: the view gets the object that ReplayPanels::shared() returns, so other
    // callers of shared() work on the same panels.
    ReplayPanelsView::install(&ReplayPanels::shared());
    static StartupScreens startup;
    StartupScreensView::install(&startup);
    static BuildingScreens buildings;
    BuildingInfoView::install(&buildings);
    static GameScreenLoop gameScreen;
    GameScreenView::install(&gameScreen);
    static ItemScreens items;
    ItemsView::install(&items);
    CityHudView::install(CityScreens::getInstance());
    static WorldMapScreens worldMap;
    WorldMapView::install(&worldMap);
    static BattleHud battleHud;
    BattleHudView::install(&battleHud);
    static TutorialScreens tutorial;
    TutorialView::install(&tutorial);
    static ClanWarScreens clanWar;
    ClanWarView::install(&clanWar);
    static ChallengeScreens challenges;
    ChallengeView::install(&challenges);
    static TournamentScreens tournament;
    TournamentView::install(&tournament);
    static RockMazeScreens rockMaze;
    RockMazeView::install(&rockMaze);
    OlympusView::install(OlympusScreens::getInstance());
    static FriendScreens friends;
    FriendsView::install(&friends);
    static BomberScreens bomber;
    BomberView::install(&bomber);
    static RankingScreens rankings;
    RankingsView::install(&rankings);
    static ResIslandScreens resIsland;
    ResIslandView::install(&resIsland);
}

// Only the bindings go. The static screen objects are not destroyed or reset, so state kept in
// them is still there when installGameViews binds them again.
void removeGameViews() {
    DialogsView::install(nullptr);
    ClanWindowView::install(nullptr);
    LoginView::install(nullptr);
    SettingsView::install(nullptr);
    PaymentView::install(nullptr);
    EventsView::install(nullptr);
    LayoutEditorView::install(nullptr);
    TrainingView::install(nullptr);
    ReplayPanelsView::install(nullptr);
    StartupScreensView::install(nullptr);
    BuildingInfoView::install(nullptr);
    GameScreenView::install(nullptr);
    ItemsView::install(nullptr);
    CityHudView::install(nullptr);
    WorldMapView::install(nullptr);
    BattleHudView::install(nullptr);
    TutorialView::install(nullptr);
    ClanWarView::install(nullptr);
    ChallengeView::install(nullptr);
    TournamentView::install(nullptr);
    RockMazeView::install(nullptr);
    OlympusView::install(nullptr);
    BomberView::install(nullptr);
    RankingsView::install(nullptr);
    ResIslandView::install(nullptr);
}
