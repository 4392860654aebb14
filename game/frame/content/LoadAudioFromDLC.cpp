/*
 * Awake subscribes to the manager's pack updates, OnDLCUpdate answers the one whose name matches
 * m_dlcAssetBundle, and OnDestroy ends the subscription. The subscription id ties the three
 * together, with 0 meaning that none is held.
 */
#include "game/frame/content/LoadAudioFromDLC.h"

#include "engine/audio/AudioClipSource.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/content/DLCManager.h"

VX_REGISTER_COMPONENT(LoadAudioFromDLC);

void LoadAudioFromDLC::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_dlcAssetBundle", m_dlcAssetBundle);
    engine::Field(v, "m_clipName", m_clipName);
    engine::Field(v, "m_source", m_source);
}

void LoadAudioFromDLC::Awake() {
    DLCManager* manager = DLCManager::Instance();
    if (!manager) return;
    // The callback captures a handle instead of the bare pointer, so a call that comes after the
    // component is gone finds null and does nothing.
    engine::Handle<LoadAudioFromDLC> self(this);
    m_subscription = manager->OnDLCUpdate.Subscribe([self](const std::string& pack) {
        if (LoadAudioFromDLC* loader = self.Get()) loader->OnDLCUpdate(pack);
    });
}

void LoadAudioFromDLC::OnDestroy() {
    if (m_subscription == 0) return;
    if (DLCManager* manager = DLCManager::InstanceDontFetch()) manager->OnDLCUpdate.Unsubscribe(m_subscription);
    m_subscription = 0;
}

void LoadAudioFromDLC::OnDLCUpdate(const std::string& pack) {
    // Updates for other packs arrive here too. A second update for the same pack looks the clip up
    // and sets it again.
    if (pack != m_dlcAssetBundle) return;
    DLCManager* manager = DLCManager::Instance();
    engine::AudioClip* clip = manager ? manager->LoadAssetFromBundle<engine::AudioClip>(pack, m_clipName) : nullptr;
    if (engine::AudioClipSource* source = m_source.Get(); source && clip) source->SetClip(clip);
}
