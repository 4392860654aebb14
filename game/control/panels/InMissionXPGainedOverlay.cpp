#include "game/control/panels/InMissionXPGainedOverlay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/control/services/MissionExperienceServices.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(InMissionXPGainedOverlay);

void InMissionXPGainedOverlay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_text", m_text);
    engine::Field(v, "m_namedText", m_namedText);
    engine::Field(v, "m_destroyDelay", m_destroyDelay);
}

void InMissionXPGainedOverlay::Setup(int xpAmt, const engine::Vector3& shipLocalPosition, engine::Transform* parent) {
    // Rounded as the experience itself is credited: to the nearest, ties to even.
    const float credited = static_cast<float>(xpAmt) * MissionExperienceServices::Get().GetCurrentXPMultiplier();
    m_shownAmount = engine::Mathf::RoundToIntHalfEven(credited);
    m_timeAlive = 0.0f;
    m_localPosition = shipLocalPosition;
    m_parent = parent;
    if (TextSetter* text = m_text.Get()) {
        const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
        const PreProcessedStringPtr named =
            catalogue ? catalogue->GetNamedText(m_namedText) : PreProcessedString::Missing();
        // A pooled label mostly shows the same amount again: its last text is reused unless the
        // amount or the language's text changed, which spares the build and the mesh's rebuild.
        if (!m_lastText || m_lastTextAmount != m_shownAmount || m_lastTextSource != named) {
            const std::string digits = std::to_string(m_shownAmount);
            const ProcessedStringPtr amount = ProcessedString::Make(std::u16string(digits.begin(), digits.end()));
            m_lastText = named->GetProcessed({amount});
            m_lastTextAmount = m_shownAmount;
            m_lastTextSource = named;
        }
        text->SetText(m_lastText);
    }
    Track();
}

void InMissionXPGainedOverlay::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void InMissionXPGainedOverlay::Tick(float deltaTime) {
    Track();
    m_timeAlive += deltaTime;
    if (m_timeAlive <= m_destroyDelay) return;
    if (PoolManager* pools = PoolManager::Instance())
        pools->ReturnToPool(&GetGameObject());
    else
        GetGameObject().SetActive(false);
}

void InMissionXPGainedOverlay::Track() {
    engine::Transform& own = GetGameObject().GetTransform();
    if (const engine::Transform* parent = m_parent.Get())
        own.SetPosition(parent->TransformPoint(m_localPosition));
    else
        own.SetPosition(m_localPosition);
}
