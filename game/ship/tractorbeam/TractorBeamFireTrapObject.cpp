/*
 * Runs two countdowns while the crate is open, one for fires and one for the sparks between them.
 * A due fire takes the whole frame and, if it starts, restarts the spark countdown too.
 */
#include "game/ship/tractorbeam/TractorBeamFireTrapObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

VX_REGISTER_COMPONENT(TractorBeamFireTrapObject);

using engine::SharedRandom;

void TractorBeamFireTrapObject::VisitFields(engine::FieldVisitor& v) {
    TractorBeamTrapObject::VisitFields(v);
    engine::Field(v, "m_sparkSystems", m_sparkSystems);
    engine::Field(v, "m_sparkEvent", m_sparkEvent);
}

void TractorBeamFireTrapObject::UpdateOpen(float dt) {
    m_fireBigCounter -= dt;
    if (m_fireBigCounter < 0.0f) {
        // Up to one unit to either side on x and z, at the crate's own height.
        const engine::Vector3 offset{SharedRandom::Range(-1.0f, 1.0f), 0.0f, SharedRandom::Range(-1.0f, 1.0f)};
        const bool started = TractorBeamServices::Get().StartFireAt(GetTransform().GetPosition() + offset);
        // Redrawn even if no fire could be started, so a failed try also waits 30 to 45 seconds,
        // without sparks or sound of its own.
        m_fireBigCounter = SharedRandom::Range(30.0f, 45.0f);
        if (started) {
            // Puts the next small burst at least a second after this big one.
            m_sparksCounter = SharedRandom::Range(1.0f, 5.0f);
            for (const auto& sparks : m_sparkSystems)
                if (engine::ParticleSystem* system = sparks.Get()) system->Emit(SharedRandom::Range(6, 8));
            Post(m_sparkEvent);
        }
        return;
    }
    m_sparksCounter -= dt;
    if (m_sparksCounter < 0.0f) {
        m_sparksCounter = SharedRandom::Range(1.0f, 5.0f);
        // Without systems there is no index to draw, but the sound below is still posted.
        if (!m_sparkSystems.empty()) {
            const auto pick = static_cast<size_t>(SharedRandom::Range(0, static_cast<int32_t>(m_sparkSystems.size())));
            if (engine::ParticleSystem* system = m_sparkSystems[pick].Get()) system->Emit(SharedRandom::Range(8, 12));
        }
        Post(m_sparkEvent);
    }
}
