// Tutorial steps that teach the loop aboard: select a crew member, learn what it does, let go of
// it, send it to a station, fetch, drop or rack an item, and put out a fire. Each watches the real
// selection and the member's orders, swaps its prompts as the player gets on, and winds the
// playlist back when the player lets go of the member before the job is under way.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "game/interface/mission/ShipStationType.h"
#include "game/missions/tutorial/TutorialInstructionBase.h"
#include "game/ship/interaction/CarryableItem.h"

class CharacterAvatar;
class ExternalRepairableObjectModuleInteractive;

class TutorialInstructionSelectCharacter : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    std::string m_crewMemberRoleIndentifier;
    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;
    bool m_doObjective = false;
    std::string m_objectiveText;
};

// Role prompts for whoever the player selects, for a while.
class TutorialInstructionSelectCharacterForInfo : public TutorialInstructionBase {
public:
    struct CrewMemberInfo {
        void VisitFields(engine::FieldVisitor& v);
        std::string m_crewMemberRoleIndentifier;
        std::vector<std::string> m_prompts;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    std::vector<CrewMemberInfo> m_crewPairings;
    float m_maxTime = 0.0f;
    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;

private:
    std::string m_shownRole;
    float m_waitTime = 0.0f;  // not reset by a later begin
};

class TutorialInstructionDeselectCharacter : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    void OnDestroy() override;

    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;

private:
    void OnDeselected() { m_deselected = true; }
    void Unsubscribe();
    bool m_deselected = false;
    bool m_subscribed = false;
};

// The fields every order step shares: whose member it follows and where to wind back.
class TutorialInstructionCrewOrder : public TutorialInstructionPromptSets {
public:
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;
    engine::Handle<TutorialInstructionBase> m_windBackTo;
    engine::Handle<TutorialPlaylist> m_playlist;
    std::string m_selectedRole;

protected:
    void VisitCommonFields(engine::FieldVisitor& v);
    void DoFinish() override;
    // The member, or none after the step reported it missing.
    CharacterAvatar* Member();
    // One arrow per name of `m_pointerHintName` (kinds that have it).
    static Decorate ArrowsAt(const std::string& names);
};

// Send the member to a station; done once it sits there fully.
class TutorialInstructionMoveCharacter : public TutorialInstructionCrewOrder {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    std::vector<std::string> m_promptNamedTextsMouse2;
    std::vector<std::string> m_promptNamedTextsController2;
    std::vector<std::string> m_promptNamedTextsMouse3;
    std::vector<std::string> m_promptNamedTextsController3StillHeld;
    ShipStationType m_targetStation = ShipStationType::Captain;

private:
    Decorate ArrowAtStation(bool hideOnMouse, bool hideOnController) const;
};

// Pick up an item of a category; done once the member carries one.
class TutorialInstructionMoveCharacterCarryableItem : public TutorialInstructionCrewOrder {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    std::vector<std::string> m_promptNamedTextsMouse2;
    std::vector<std::string> m_promptNamedTextsController2;
    std::vector<std::string> m_promptNamedTextsMouse3;
    std::vector<std::string> m_promptNamedTextsController3StillHeld;
    std::string m_pointerHintName;
    CarryableItem::CarryableItemCategory m_carryableCategory = CarryableItem::CarryableItemCategory::FireExtinguisher;
};

// Drop or rack what the member carries; done once its hands are empty.
class TutorialInstructionMoveCharacterDropOrStow : public TutorialInstructionCrewOrder {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    std::vector<std::string> m_promptNamedTextsMouse3;
    std::vector<std::string> m_promptNamedTextsController3StillHeld;
    std::string m_pointerHintName;
    CarryableItem::CarryableItemCategory m_carryableCategory = CarryableItem::CarryableItemCategory::FireExtinguisher;
};

// Put out the ship's fires with the item in hand; done once no fire burns, even if the player
// let go of the member in that frame.
class TutorialInstructionDoExtinguish : public TutorialInstructionCrewOrder {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    std::vector<std::string> m_promptNamedTextsMousePuttingOut;
    std::vector<std::string> m_promptNamedTextsControllerPuttingOut;
    std::string m_pointerHintName;
    CarryableItem::CarryableItemCategory m_carryableCategory = CarryableItem::CarryableItemCategory::FireExtinguisher;
};

// Repair the ship's first engine with the item in hand; done once it works again, even if the
// player let go of the member in that frame.
class TutorialInstructionRepairEngines : public TutorialInstructionCrewOrder {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    std::vector<std::string> m_promptNamedTextsMouse2;
    std::vector<std::string> m_promptNamedTextsController2;
    std::vector<std::string> m_promptNamedTextsMousePuttingOut;
    std::vector<std::string> m_promptNamedTextsControllerPuttingOut;
    std::string m_pointerHintName;
    CarryableItem::CarryableItemCategory m_carryableCategory = CarryableItem::CarryableItemCategory::FireExtinguisher;
};

// Repair the module the tractor beam holds in the cargo bay; done once it is whole.
class TutorialInstructionMoveCharacterRepair : public TutorialInstructionCrewOrder {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    std::vector<std::string> m_promptNamedTextsMouse3;
    std::vector<std::string> m_promptNamedTextsController3;
    std::vector<std::string> m_promptNamedTextsController3StillHeld;

private:
    static ExternalRepairableObjectModuleInteractive* HeldModule();
    static Decorate ArrowAt(ExternalRepairableObjectModuleInteractive* module);
};
