// A site a bomb bot walks to before blowing itself up; registered while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class CharacterAvatar;
class NavMeshArea;

class OnBoardBombBotTarget : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Vector3 GetLocalPosition() const;
    NavMeshArea* GetNavMeshArea() const;
    void SetBombBotAssigned(CharacterAvatar* avatar);
    CharacterAvatar* GetBombBotAssigned() const;

    engine::Handle<NavMeshArea> m_navMeshArea;
    engine::Handle<CharacterAvatar> m_bombBotAssigned;
};
