// What a crew member is doing in a mission. So far the station it sits at and the progress of its
// current action that the interface shows; orders, stations and the carried item come later.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CarryableItem;
class InteractionPosition;
class Station;

class CharacterInMissionController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // No icon is none.
    void SetCurrentActionProgress(float progress, bool inProgress, std::optional<std::string> icon);
    float GetCurrentActionProgress() const { return m_currentProgress; }
    bool IsActionInProgress() const { return m_isActionInProgress; }
    const std::optional<std::string>& GetProgressActionIcon() const { return m_progressIcon; }

    Station* GetCurrentStation() const;
    void SetCurrentStation(Station* station);
    // Takes the seat. At once: seated and scaled now. Otherwise the station is current and waits
    // for the sit-down animation to tell it the character is fully in.
    void EnterStation(Station* station, bool immediate, InteractionPosition* ip);
    // At once: off the seat now and back to full scale. Nothing when the station keeps its
    // occupant. The animated leave joins with the station instructions.
    void LeaveStation(Station* station, bool immediate, bool doReturnTo);
    Station* GetReturnToStation() const;

    // The item in hand, or none. Picking up and dropping belong to the carryables; until they
    // land, whoever hands the character an item sets it here.
    CarryableItem* GetCarriedItem() const;
    void SetCarriedItem(CarryableItem* item);

    // The field-of-view finders hear a character that has just attacked on board.
    void NotifyDidAttackOnBoardTarget();
    // Scaled seconds since then; the largest float when it never has.
    float GetTimeSinceLastAttackedOnBoardTarget() const;

    engine::Handle<Station> m_currentStation;
    engine::Handle<CarryableItem> m_carriedItem;
    engine::Handle<Station> m_returnToStation;
    // 0..1.
    float m_currentProgress = 0.0f;
    bool m_isActionInProgress = false;
    std::optional<std::string> m_progressIcon;
    double m_lastOnBoardAttackGameTime = -1.0;  // negative: never
};
