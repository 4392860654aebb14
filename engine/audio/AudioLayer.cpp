#include "engine/audio/AudioLayer.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
AudioLayer* s_current = nullptr;
}  // namespace

AudioLayer::AudioLayer() : m_previous(s_current) { s_current = this; }

AudioLayer::~AudioLayer() {
    if (s_current == this) s_current = m_previous;
}

AudioLayer* AudioLayer::Current() { return s_current; }

void AudioLayer::PostEvent(const std::string& eventName, const Object* on) {
    PostedAudioEvent posted;
    posted.eventName = eventName;
    if (on) {
        posted.objectId = on->GetInstanceID();
        posted.objectName = on->GetName();
    }
    if (Runtime* runtime = Runtime::TryCurrent()) posted.frame = runtime->GetTime().frameCount;
    // The record is for reading back recent posts; a long session must not grow it for ever.
    if (m_posted.size() >= c_maxRecordedEvents)
        m_posted.erase(m_posted.begin(), m_posted.begin() + c_maxRecordedEvents / 2);
    m_posted.push_back(std::move(posted));
}

std::vector<std::string> AudioLayer::GetPostedEventNames() const {
    std::vector<std::string> names;
    names.reserve(m_posted.size());
    for (const PostedAudioEvent& e : m_posted) names.push_back(e.eventName);
    return names;
}

void AudioLayer::SetGlobalParameter(const std::string& name, float value) { m_globalParameters[name] = value; }

float AudioLayer::GetGlobalParameter(const std::string& name, float fallback) const {
    auto it = m_globalParameters.find(name);
    return it == m_globalParameters.end() ? fallback : it->second;
}

float AudioLayer::GetBusVolume(const std::string& bus) const {
    auto it = m_busVolumes.find(bus);
    return it == m_busVolumes.end() ? 1.0f : it->second;
}

namespace Audio {

void PostEvent(const std::string& eventName, const Object* on) {
    if (AudioLayer* layer = AudioLayer::Current()) layer->PostEvent(eventName, on);
}

void SetGlobalParameter(const std::string& name, float value) {
    if (AudioLayer* layer = AudioLayer::Current()) layer->SetGlobalParameter(name, value);
}

}  // namespace Audio

}  // namespace engine
