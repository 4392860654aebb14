/*
 * Registers the clip asset and its source component, lists the fields each one exposes to a
 * visitor, and turns Play into an event posted on the source's object; an empty event name posts
 * nothing.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClipSource.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_ASSET(AudioClip);
VX_REGISTER_COMPONENT(AudioClipSource);

void AudioClip::VisitFields(FieldVisitor& v) {
    Field(v, "m_eventName", m_eventName);
    Field(v, "m_length", m_length);
}

void AudioClipSource::VisitFields(FieldVisitor& v) { Field(v, "m_clip", m_clip); }

void AudioClipSource::Play() {
    if (m_clip && !m_clip->GetEventName().empty()) Audio::PostEvent(m_clip->GetEventName(), &GetGameObject());
}

}  // namespace engine
