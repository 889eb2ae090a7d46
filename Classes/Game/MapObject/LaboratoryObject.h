#pragma once
// The laboratory: besides its own construction and upgrades it researches one troop or spell at
// a time, which raises the player's level of it by one. Research runs on the laboratory's start
// time; the laboratory's own upgrade holds it and gives it back afterwards.
#include "Game/Data/DataLaboratoryStruct.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TrainingBar.h"

#include <cstdint>
#include <string>

class TrainingScreenLink;

class LaboratoryObject : public MapObject {
public:
    ~LaboratoryObject() override;
    std::string typeName() const override { return "LaboratoryObject"; }

    // ---- research
    // Pays the next level's research price of that troop (the shortfall is offered), then
    // doResearch. Nothing while a research runs or the laboratory is busy.
    virtual void upgradeTroop(const std::string& type);
    virtual void doResearch();
    // The same for a spell.
    virtual void upgradeSpell(const std::string& type);
    virtual void doResearchSpell();
    // The research is done: the player's level of it rises; the laboratory is idle again.
    virtual void finishResearch();
    // Pays the time left in G and finishes now; nothing when the G cannot be spent.
    virtual void quickResearch();
    // The player's researched level of a troop or spell (1 when never researched).
    int getLevel(const std::string& type) const;
    // Seconds left: start + duration - now - reduction (0 or less once it is due).
    long long getResearchTime() const;
    // The research time of that type's next level ("researchTime").
    static int researchTimeOf(const std::string& type, int level);
    static bool isSpell(const std::string& type);
    // The bar over the building with the icon of the type researched, and the working effect.
    void showResearchBar(bool show);
    bool isResearchBarShown() const { return researchBar.isShown(); }
    const TrainingBar& getResearchBar() const { return researchBar; }
    // The research screen let this laboratory go.
    void forgetDialog(const TrainingScreenLink* screen) {
        if (researchDialog == screen) researchDialog = nullptr;
    }

    // ---- MapObject
    void research(engine::Ref* sender, unsigned event) override;
    void loadConfigData() override;
    void setPosition(int x, int y) override;
    using MapObject::setPosition;
    void loop() override;
    void destroy() override;
    void finishUpgrade(bool sendRequest) override;
    void doUpgrade() override;
    void doCancelUpgrade() override;
    void addInfoUpgrade() override;
    void addAnimation() override;
    void useReduceItem(const DataInventoryItem& item, int count) override;
    // The time items' screen opens on a running research too, not only on a job.
    void reduceTime(engine::Ref* sender, unsigned event) override;

    DataLaboratoryStruct laboratory;
    DataLaboratoryStruct nextLaboratory;
    DataLaboratoryStruct maxLaboratory;
    std::string researchType; // "ARM_x" or "DAR_x" troops, "SPE_x" spells; empty when idle
    TrainingBar researchBar;
    TrainingScreenLink* researchDialog = nullptr; // the research screen bound to this laboratory (it sets this)
    int researchDuration = 0;
    bool isResearching = false;
    std::uint16_t researchItemCount = 0; // time items used on the research
    int researchReduction = 0;           // seconds the items took off
    std::string lastResearched;          // the type the last research raised

    static constexpr const char* kCode = "LAB_1";
    static constexpr const char* kResearchEffect = "researching";
    static constexpr int kResearchEffectFrames = 10;
    static constexpr int kWorkingFrames = 6;
    static constexpr int kAnimatedFromLevel = 2;
    static constexpr const char* kUseItemTarget = "R&D";

private:
    void startResearch(int elixirPrice);
    // After a job: the held research goes on from where it stood.
    void resumeAfterJob(bool wasUpgrading);
    void refreshScreens(bool training);
    bool isRunningHere() const;
    // The research screen is on screen and shows this laboratory.
    bool isDialogShown() const;
};
