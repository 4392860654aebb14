// The audio layer the game talks to: named events posted on objects, global parameters and the
// volume factors of the mix buses. Headless it plays nothing and keeps a record that tests read.
// One layer is current at a time (the executable's, or a test's own); with none, posting through
// the Audio helpers does nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Object;

struct PostedAudioEvent {
    std::string eventName;
    int32_t objectId = 0;  // 0: posted without an object
    std::string objectName;
    int64_t frame = 0;  // frame count of the running runtime, 0 without one
};

class AudioLayer {
public:
    static constexpr size_t c_maxRecordedEvents = 4096;

    AudioLayer();
    ~AudioLayer();
    AudioLayer(const AudioLayer&) = delete;
    AudioLayer& operator=(const AudioLayer&) = delete;

    // The most recently created layer that is still alive, or nullptr.
    static AudioLayer* Current();

    void PostEvent(const std::string& eventName, const Object* on);
    const std::vector<PostedAudioEvent>& GetPostedEvents() const { return m_posted; }
    std::vector<std::string> GetPostedEventNames() const;
    void ClearPostedEvents() { m_posted.clear(); }

    void SetGlobalParameter(const std::string& name, float value);
    bool HasGlobalParameter(const std::string& name) const { return m_globalParameters.count(name) != 0; }
    // The last value set, or `fallback` when the parameter was never set.
    float GetGlobalParameter(const std::string& name, float fallback = 0.0f) const;

    // Mix buses play at full volume (1) until a factor is set.
    void SetBusVolume(const std::string& bus, float factor) { m_busVolumes[bus] = factor; }
    float GetBusVolume(const std::string& bus) const;

private:
    AudioLayer* m_previous;
    std::vector<PostedAudioEvent> m_posted;
    std::map<std::string, float> m_globalParameters;
    std::map<std::string, float> m_busVolumes;
};

// The current layer's operations; nothing happens without a current layer.
namespace Audio {
void PostEvent(const std::string& eventName, const Object* on = nullptr);
void SetGlobalParameter(const std::string& name, float value);
}  // namespace Audio

}  // namespace engine
