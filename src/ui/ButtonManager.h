#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class GameData;
class SoundManager;

// The menu's small controls: the music and sound switches with their marks,
// the social links, opening and closing panels, and a direct weapon choice.
class ButtonManager : public ComponentOf<ButtonManager> {
 public:
  void Start() override;
  void DeclareOperations(OperationList& ops) const override;

  void MusicSwitch();
  void SoundSwitch();
  void GetVK();
  void GetFB();
  void GetInstagram();
  void GetYouTube();
  void SelectWeapon(int id);
  // Controls and scripts name the panel by its path in the active scene
  // ("Canvas/Settings"); scene builders may hand the object itself.
  void OpenPanel(const std::string& panelPath);
  void ClosePanel(const std::string& panelPath);
  void OpenPanel(GameObject& panelObject);
  void ClosePanel(GameObject& panelObject);

  // Fields in declared order: scene values unless noted.
  GameData* game_Data = nullptr;             // the shared record unless the scene sets one
  Ref<spindrop::SoundManager> soundManager;  // found before the first frame
  Ref<GameObject> musicBlockImage;
  Ref<GameObject> soundBlockImage;

 private:
  void OpenLink(const std::string& url);
  GameData& Data() const;
  void ShowStoredSwitches();
  void SetMusicMuted(bool muted);
  void SetEffectsMuted(bool muted);
  void PlayButtonSound();
  void SetPanelShown(const std::string& panelPath, bool shown);
};

}  // namespace spindrop
