// The mission's general tips: a table of forty rules, built once the mission is set up, each
// watching the ship, the crew or the away team for a situation a new player may not know how to
// handle and queuing a top-bar alert (often with hint arrows) while it lasts. The rules are spread
// over four frames: each is fully evaluated every fourth frame, the frames between only count the
// show time of the tip on display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/control/tips/TopBarMissionTip.h"
#include "game/frame/core/Singleton.h"
#include "game/ship/systems/CachedInterface.h"

class CarryableItem;
class CrewSkillAbilityBool;
class DefenseStation;
class IPlayerShipFlight;
class ShipSystems;

class TopBarMissionTipsConstant : public OstervaineCommon::Singleton<TopBarMissionTipsConstant> {
public:
    using ArrowStyle = TopBarPointerHint::ArrowStyle;
    using Tips = std::vector<std::unique_ptr<TopBarMissionTip>>;

    // A name ending in this stands for 14 names, numbered 0 to 13.
    static constexpr const char* c_numberedPointer = "#";
    static constexpr int c_numberedPointerCount = 14;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The table, made anew (tips already queued are withdrawn first); the skill gates read the
    // campaign's whole crew now.
    void CreateHints();

    void CreateHint(TopBarMissionTip::Condition condition, TopBarMissionTip::ObjectGetter getter,
                    const std::string& key, ArrowStyle style, const std::vector<std::string>& pointers);
    void CreateHintMultiControl(TopBarMissionTip::Condition condition, TopBarMissionTip::ObjectGetter getter,
                                const std::string& key, const std::string& controllerKey, ArrowStyle style,
                                const std::vector<std::string>& pointers);
    void CreateHintPermanent(TopBarMissionTip::Condition condition, const std::string& key,
                             const std::vector<std::string>& pointers);

    void SetDisabledForMission(bool disabled);
    bool IsDisabledForMission() const { return m_isDisabled; }
    ShipSystems* GetShipSystems();
    bool IsAnyCrewCarrying(int32_t category) const;
    bool DoQuickChecks() const;

    const Tips& GetAllMissionTips() const { return m_allMissionTips; }
    TopBarMissionTip* FindTip(const std::string& identifier) const;

    const CrewSkillAbilityBool* m_shieldReplenishSkill = nullptr;
    const CrewSkillAbilityBool* m_fightersCallInSkill = nullptr;
    const CrewSkillAbilityBool* m_stealthSkill = nullptr;
    const CrewSkillAbilityBool* m_focusSkill = nullptr;
    const CrewSkillAbilityBool* m_weaponsBackupSkill = nullptr;
    const CrewSkillAbilityBool* m_shieldBackupSkill = nullptr;
    const CrewSkillAbilityBool* m_boostSkill = nullptr;

private:
    void AddTip(TopBarMissionTip::Condition condition, TopBarMissionTip::ObjectGetter getter, const std::string& key,
                TopBarRequestPtr request, ArrowStyle style, const std::vector<std::string>& pointers, bool dontTimeOut);
    void ReadStoredSeconds();
    void StoreSeconds();
    void AddRows();
    bool DoNormalChecks(bool checkStealth);

    engine::Handle<ShipSystems> m_shipSystems;
    // Most conditions start with the normal checks, several every frame: their casts are kept.
    CachedInterface<const IPlayerShipFlight> m_flightCast;
    CachedInterface<DefenseStation> m_defenceCast;
    Tips m_allMissionTips;
    bool m_isDisabled = false;
    int32_t m_frameCtr = 0;
};
