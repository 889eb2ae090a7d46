/*
 * Puts a battle on the real game screen and tells where its map points land in the painted frame.
 * enterDrawnBattle builds the view, the screen and the battle in turn and steps one frame. The two
 * helpers then read the current map manager and director it leaves behind, so they are called
 * after it. They chain: battleCellPoint turns a cell into a map point, which framePixelOf turns
 * into a column and a row.
 */
#include "support/DrawnBattle.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GameProviders.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Screens/GameScreen.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/render/Renderer.h"

namespace testing_support {

namespace {
constexpr int kGameScreenId = 2;
}

void enterDrawnBattle(const HeadlessBattleInput& input, int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    auto* view = engine::GLView::create();
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    director->setOpenGLView(view);
    installGameProviders();
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    ScreenUtils::share()->setupScreenScale();
    GameScreen* screen = GameScreen::create();
    fr::GuiMgr::shared()->addScreen(screen, kGameScreenId);
    screen->initGame();
    // The maps made afresh by the runner go onto the game screen, as the game has them.
    HeadlessBattle::enter(input);
    fr::GuiMgr::shared()->viewScreenById(kGameScreenId, -1, true);
    // The clouds the game screen opens on are out of the way, as once a battle has begun.
    if (LoadingGui* clouds = CityScreens::getInstance()->getLoadingGui()) clouds->hideCloud();
    director->mainLoop(1.f / 60);
}

std::optional<std::pair<int, int>> framePixelOf(const engine::Vec2& battleMapPoint) {
    MapMgr* maps = MapMgr::getCurInstance();
    BattleMap* map = maps ? maps->getBattleMap() : nullptr;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!map || !view) return std::nullopt;
    const engine::Vec2 design = map->convertToWorldSpace(battleMapPoint);
    const engine::Vec2 frame = engine::Renderer::designToFrame(view->getScaleX(), view->getScaleY(),
                                                               view->getViewPortRect().origin)
                                   .apply(design);
    const int column = static_cast<int>(frame.x);
    // Frame y grows upwards while rows count down from the top, hence the flip: at a height of
    // 480, a y of 0.5 gives row 479 and a y of 479.5 gives row 0. Nothing is clamped, so a point
    // outside the view gives a column or row outside the frame.
    const int row = static_cast<int>(view->getFrameSize().height) - 1 - static_cast<int>(frame.y);
    return std::make_pair(column, row);
}

engine::Vec2 battleCellPoint(int cell) {
    MapMgr* maps = MapMgr::getCurInstance();
    BattleMap* map = maps ? maps->getBattleMap() : nullptr;
    if (!map) return engine::Vec2();
    // A cell number is column + row * kSide, so the remainder is the column and the quotient the
    // row.
    return map->isoToPoint(cell % BattleMap::kSide, cell / BattleMap::kSide);
}

} // namespace testing_support
