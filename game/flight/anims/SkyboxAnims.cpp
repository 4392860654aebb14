/*
 * Plays the enter or exit clip by name on the sky's player, with both calls going through
 * PlayNamed.
 */
#include "game/flight/anims/SkyboxAnims.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(SkyboxAnims);

void SkyboxAnims::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_enterHyperspaceClipName", m_enterHyperspaceClipName);
    engine::Field(v, "m_exitHyperspaceClipName", m_exitHyperspaceClipName);
}

void SkyboxAnims::PlayEnterHyperspace() { PlayNamed(m_enterHyperspaceClipName); }

void SkyboxAnims::PlayExitHyperspace() { PlayNamed(m_exitHyperspaceClipName); }

void SkyboxAnims::PlayNamed(const std::string& clipName) {
    engine::ClipPlayer* player = m_animation.Get();
    // A missing player and a name that Play turns down end in the same warning, and the jump goes
    // on without the sky's animation.
    if (!player || !player->Play(clipName)) engine::Log::Warning("SkyboxAnims has no clip '" + clipName + "'");
}
