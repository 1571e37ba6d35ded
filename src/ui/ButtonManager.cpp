/*
 * Carries out the menu buttons' operations: sound switches, links, weapon choice and panels. A
 * switch flips the flag in the game data, then brings the block image, the stored text and the
 * audio channels into line with it. Start must run before the switches can reach any sound,
 * because it looks up the sound manager that they mute. Panels named by a path are looked up in
 * the active scene at the moment of the call.
 */
#include "ui/ButtonManager.h"

#include "gameflow/GameData.h"
#include "gameflow/StoredKeys.h"
#include "platform/common/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/storage/PrefStore.h"
#include "ui/InGameNotificationManager.h"
#include "ui/SoundManager.h"

namespace spindrop {

namespace {

using stored_keys::kSwitchOff;
using stored_keys::kSwitchOn;

void SetMuted(const Ref<AudioSource>& channel, bool muted) {
  if (channel) channel->SetMute(muted);
}

// The stored choice, as the sound manager applies it. A fresh player has no
// key yet: the sound manager stores "ON" for them as its scene starts.
bool StoredOn(const std::string& key) {
  // With a key present, any text other than kSwitchOn counts as off.
  return !PlayerPrefs::HasKey(key) || PlayerPrefs::GetString(key) == kSwitchOn;
}

}  // namespace

// An assigned game_Data wins over the shared one; going through here keeps every method on the
// same object.
GameData& ButtonManager::Data() const { return game_Data ? *game_Data : GameData::Shared(); }

// The flags live in memory across loads while the stored texts are the
// player's choice: start from the stored texts so switch, mark and sound agree.
void ButtonManager::Start() {
  soundManager = FindObjectOfType<spindrop::SoundManager>();
  ShowStoredSwitches();
}

void ButtonManager::ShowStoredSwitches() {
  // MusicState() gives the key the choice is stored under, not the choice itself; SoundState()
  // below works alike.
  Data().SetIsMusicOn(StoredOn(Data().MusicState()));
  Data().SetIsSoundOn(StoredOn(Data().SoundState()));
  SetShown(musicBlockImage, !Data().IsMusicOn());
  SetShown(soundBlockImage, !Data().IsSoundOn());
}

void ButtonManager::DeclareOperations(OperationList& ops) const {
  using PanelOperation = void (ButtonManager::*)(const std::string&);
  ops.Add("MusicSwitch", &ButtonManager::MusicSwitch);
  ops.Add("SoundSwitch", &ButtonManager::SoundSwitch);
  ops.Add("GetVK", &ButtonManager::GetVK);
  ops.Add("GetFB", &ButtonManager::GetFB);
  ops.Add("GetInstagram", &ButtonManager::GetInstagram);
  ops.Add("GetYouTube", &ButtonManager::GetYouTube);
  ops.Add("SelectWeapon", &ButtonManager::SelectWeapon);
  // The cast picks the overload that takes a path, as the name alone is ambiguous; the GameObject
  // overload is not registered.
  ops.Add("OpenPanel", static_cast<PanelOperation>(&ButtonManager::OpenPanel));
  ops.Add("ClosePanel", static_cast<PanelOperation>(&ButtonManager::ClosePanel));
}

void ButtonManager::MusicSwitch() {
  // The click is asked for while the old setting still holds, before the flag and the mute change.
  PlayButtonSound();
  Data().SetIsMusicOn(!Data().IsMusicOn());
  // Read once after the flip so that all three steps below agree: from on to off, the block image
  // appears, kSwitchOff is stored and the music is muted.
  const bool on = Data().IsMusicOn();
  SetShown(musicBlockImage, !on);
  PlayerPrefs::SetString(Data().MusicState(), on ? kSwitchOn : kSwitchOff);
  SetMusicMuted(!on);
}

void ButtonManager::SoundSwitch() {
  PlayButtonSound();
  Data().SetIsSoundOn(!Data().IsSoundOn());
  const bool on = Data().IsSoundOn();
  SetShown(soundBlockImage, !on);
  PlayerPrefs::SetString(Data().SoundState(), on ? kSwitchOn : kSwitchOff);
  SetEffectsMuted(!on);
}

void ButtonManager::GetVK() { OpenLink(Data().OurVK()); }

void ButtonManager::GetFB() { OpenLink(Data().OurFB()); }

void ButtonManager::GetInstagram() { OpenLink(Data().OurInstagram()); }

void ButtonManager::GetYouTube() { OpenLink(Data().OurYouTube()); }

// A link that cannot open says so in the notice instead of doing nothing.
void ButtonManager::OpenLink(const std::string& url) {
  if (Application::OpenURL(url)) return;
  if (auto* notice = FindObjectOfType<InGameNotificationManager>())
    notice->ShowMessage("LINK UNAVAILABLE", "The page could not be opened here");
}

// Only stores the id under the key from the game data; nothing in the scene changes here.
void ButtonManager::SelectWeapon(int id) { PlayerPrefs::SetInt(Data().SelectedWeaponID(), id); }

void ButtonManager::OpenPanel(const std::string& panelPath) { SetPanelShown(panelPath, true); }

void ButtonManager::ClosePanel(const std::string& panelPath) { SetPanelShown(panelPath, false); }

void ButtonManager::OpenPanel(GameObject& panelObject) { panelObject.SetActive(true); }

void ButtonManager::ClosePanel(GameObject& panelObject) { panelObject.SetActive(false); }

void ButtonManager::SetPanelShown(const std::string& panelPath, bool shown) {
  // Looked up anew on each call, so no pointer to a panel outlives its scene; a path that matches
  // nothing is logged and changes nothing.
  GameObject* panel = SceneManager::GetActiveScene().Find(panelPath);
  if (!panel) {
    Debug::LogError("ButtonManager: no panel at \"" + panelPath + "\" in the scene");
    return;
  }
  panel->SetActive(shown);
}

void ButtonManager::SetMusicMuted(bool muted) {
  // Without a sound manager the switch still keeps its flag and stored text; only the muting is
  // skipped.
  if (soundManager) SetMuted(soundManager->musicSound, muted);
}

void ButtonManager::SetEffectsMuted(bool muted) {
  if (!soundManager) return;
  // Effects are spread over three channels, and one left out here would still sound after the
  // switch goes off.
  SetMuted(soundManager->gameSound, muted);
  SetMuted(soundManager->enemySound, muted);
  SetMuted(soundManager->weaponSound, muted);
}

void ButtonManager::PlayButtonSound() {
  if (soundManager) soundManager->PlayButtonSound();
}

}  // namespace spindrop
