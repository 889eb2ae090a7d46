/*
 * Shows a grave stone as a single picture on the city map and cleans all stones on one tap.
 * addToCity() places the picture, setSelected() checks the room and sends one request for all of
 * them, and runCleanEffect() fades this stone out and ends in destroy(). The shared flag
 * CityMgr::cleaningGraveStones holds back further taps.
 */
#include "Game/MapObject/RIPStoneObject.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Effects/TextEffect.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

namespace {
// The same kind number as the elixir row of kKinds in ResourcesObject.cpp.
constexpr int kCleanTextKind = 21;
constexpr int kPictureDepth = 10000;
constexpr float kFadeSeconds = 1.f;
constexpr float kPictureShiftX = -5.f;
constexpr float kPictureShiftY = 5.f;
} // namespace

// The actions are stopped first because the fade's last step calls back into this object.
RIPStoneObject::~RIPStoneObject() {
    if (!picture) return;
    picture->stopAllActions();
    picture->removeFromParentAndCleanup(true);
    picture->release();
}

// Does not call the base: the stone has no record, so its type, state and one-cell size are set
// here. On a repeated call the position is worked out again but the picture is kept.
void RIPStoneObject::addToCity() {
    type = "RIP";
    state = kStateNormal;
    width = height = 1;
    CityMap* map = MapMgr::getInstance()->getCityMap();
    if (!map) return;
    const engine::Vec2 iso = map->cellToIso(cell);
    posX = static_cast<int>(iso.x);
    posY = static_cast<int>(iso.y);
    if (picture) return;
    const char* name = kind == 1 ? "rip_darkElixir.png" : "rip_elixir.png";
    picture = engine::Sprite::createWithSpriteFrameName(name);
    // Tries a sprite frame, then a file, then an empty sprite, so that the stone can still be
    // faded and removed without its image.
    if (!picture) picture = engine::Sprite::create(name);
    if (!picture) picture = engine::Sprite::create();
    if (!picture) return;
    picture->retain();
    picture->setName(name);
    picture->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    const engine::Vec2 at = map->isoToPoint(posX, posY) +
                            engine::Vec2(kPictureShiftX, kPictureShiftY + static_cast<float>(map->getHalfHeight()));
    picture->setPosition(at);
    map->addChild(picture, kPictureDepth);
}

void RIPStoneObject::setSelected(bool) {
    CityMgr* city = CityMgr::getInstance();
    if (city->cleaningGraveStones) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    const long long stones = static_cast<long long>(data->getGraveStones().size());
    // Needs room for all stones together. With a capacity of 1000 and a stock of 900, 5 stones
    // reach exactly 1000 and pass; 6 would reach 1020 and are refused.
    if (data->getMoney("elixir") + kElixirPerStone * stones > data->getMaxCapacity("elixir")) {
        DialogsView::get().popUpNotify(localizedText("NOTIFY_UPGRADE_STORAGE"), engine::Color3B(255, 255, 255));
        return;
    }
    city->cleaningGraveStones = true;
    auto* request = new CmdSendCustomMessage(static_cast<short>(city_cmd::CLEAN_GRAVE_STONES));
    request->pack();
    ServerCommunication::getInstance()->waitToSend(request);
    data->cleanGraveStone();
}

void RIPStoneObject::runCleanEffect() {
    cleaning = true;
    // Without a picture there is nothing to fade, and destroy() would have nothing to do.
    if (!picture) return;
    (new TextEffect())
        ->create(Utility::standardNumber(kElixirPerStone), kCleanTextKind, static_cast<int>(picture->getPositionX()),
                 static_cast<int>(picture->getPositionY()), nullptr);
    picture->runAction(
        engine::Sequence::create({engine::FadeOut::create(kFadeSeconds),
                                  engine::CallFunc::create(this, callfunc_selector(RIPStoneObject::fadeDone))}));
}

void RIPStoneObject::fadeDone() { destroy(); }

// Drops the picture alone and leaves out the base's destroy. The pointer is cleared so that a
// second call or the destructor does not release it twice.
void RIPStoneObject::destroy() {
    if (!picture) return;
    picture->stopAllActions();
    picture->removeFromParentAndCleanup(true);
    picture->release();
    picture = nullptr;
}
