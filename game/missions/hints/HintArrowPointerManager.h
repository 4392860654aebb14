// The mission's hint arrows: one pooled arrow per pointer hint of the top-bar line on display,
// aimed at the hint's object or at whatever is registered under its name. An arrow that is put
// away hides at once and goes back to its pool a second later, by one routine the manager keeps
// for all its arrows rather than one made per arrow.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/pools/PoolTemplate.h"
#include "game/interface/screens/TopBarRequest.h"

class HintArrowPointerManager : public OstervaineCommon::Singleton<HintArrowPointerManager>, public TopBarHintArrows {
public:
    using PointerHint = TopBarPointerHint;
    using ArrowStyle = TopBarPointerHint::ArrowStyle;

    struct ActivePointer {
        const PointerHint* m_forHint = nullptr;  // compared only, never read
        engine::Handle<engine::GameObject> m_arrow;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void RegisterPointable(const std::string& name, engine::GameObject* object);
    void RemovePointable(const std::string& name);
    engine::GameObject* TryGetPointable(const std::string& name) const;

    void RegisterPointer(const PointerHint& hint) override;
    void RemovePointer(const PointerHint& hint) override;
    void RetargetPointer(const PointerHint& hint) override;

    const std::vector<ActivePointer>& GetCurrentPointers() const { return m_currentPointers; }

    PoolTemplate m_arrowPrefab;
    PoolTemplate m_arrowPrefabLeft;

private:
    struct PuttingAway {
        engine::Handle<engine::GameObject> m_arrow;
        double m_returnAt = 0.0;  // scaled game time
        int64_t m_putAwayFrame = 0;
    };

    void PutAway(const engine::Handle<engine::GameObject>& arrow);
    void KeepReturnRoutine();
    engine::Routine ReturnArrowsWhenDue();
    bool IsFirstArrowDue() const;

    engine::RoutineId m_returnRoutine = 0;
    // In the order they were put away, so the first is the first due.
    std::vector<PuttingAway> m_puttingAway;

    int32_t m_arrowKey = 0;
    int32_t m_arrowLeftKey = 0;
    std::unordered_map<std::string, engine::Handle<engine::GameObject>> m_hintPointable;
    std::vector<ActivePointer> m_currentPointers;
};
