/*
 * Builds the advertisement card and hands its moving parts to a HouseAdCard, which runs the
 * countdown, the progress bar and the closing. What is seen hangs under the card, while the
 * component sits on the holder above it, so the card can be hidden without putting the component
 * to sleep.
 */
#include "scenes/main/HouseAdBuilder.h"

#include "ads/HouseAdCard.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {

constexpr Color kAdBackdrop{0.03f, 0.02f, 0.08f, 0.96f};
constexpr Color kBarTrack{0.18f, 0.16f, 0.32f, 1.0f};
constexpr float kProgressY = -560.0f;

// What the card advertises: the game's bosses and their stars.
void BuildAdContent(Scene& scene, GameObject& card) {
  Label(scene, card, "Brand", "SPINDROP", {0.0f, 640.0f}, type_scale::kDisplay, {1000.0f, 170.0f})
      .bold = true;
  Caption(scene, card, "Tagline", "THE BOSSES ARE WAITING", {0.0f, 530.0f}, {900.0f, 56.0f});
  Picture(scene, card, "Boss", "boss_2", {0.0f, 180.0f}, {560.0f, 560.0f});
  Picture(scene, card, "Weapon", "weapon_3", {0.0f, -190.0f}, {70.0f, 300.0f});
  // The two arrays pair up by index: stars 0 and 1 stand at y = 380, 330 to either side, and stars
  // 2 and 3 at y = -60, closer in at 250.
  const float starX[] = {-330.0f, 330.0f, -250.0f, 250.0f};
  const float starY[] = {380.0f, 380.0f, -60.0f, -60.0f};
  for (int i = 0; i < 4; ++i)
    Picture(scene, card, "Star" + std::to_string(i), "star", {starX[i], starY[i]}, {90.0f, 90.0f});
  Text& pitch = Label(scene, card, "Pitch", "Break them all. Double your stars.", {0.0f, -400.0f},
                      type_scale::kSmall, {960.0f, 80.0f});
  pitch.color = kSelectedMark;
}

}  // namespace

HouseAd BuildHouseAd(Scene& scene, GameObject& canvas) {
  // The card's component stays awake on an always-shown holder, so that it is
  // ready before the first advertisement opens the card.
  GameObject& holder = Group(scene, canvas, "AdCard");
  GameObject& card = Panel(scene, holder, "Card", kAdBackdrop, {1000.0f, 1820.0f}, {});
  Label(scene, card, "Badge", "AD", {-420.0f, 850.0f}, type_scale::kCaption, {120.0f, 60.0f})
      .color = kCaptionColor;
  BuildAdContent(scene, card);

  Picture(scene, card, "Track", "", {0.0f, kProgressY}, {kAdProgressWidth, 28.0f}, kBarTrack);
  // Starts with no width, at the same centre and height as the track. The presenter receives
  // kAdProgressWidth as the full width, the same constant that sizes the track, so a full bar
  // covers it exactly.
  Image& fill =
      Picture(scene, card, "Progress", "", {0.0f, kProgressY}, {0.0f, 28.0f}, kSelectedMark);
  Text& countdown = Label(scene, card, "Countdown", "", {0.0f, kProgressY - 80.0f},
                          type_scale::kSmall, {800.0f, 70.0f});

  // Made before the button, whose click is bound to it; the pointers back to the button and texts
  // can be set only afterwards.
  auto& presenter = holder.AddComponent<HouseAdCard>();
  Button& close = MakeButton(scene, card, "Close", "SKIP", {0.0f, -800.0f}, kWideButton,
                             {{&presenter, "Close"}});
  MarkDefault(close);
  presenter.card_ = &card;
  presenter.closeButton_ = &close;
  presenter.countdownText_ = &countdown;
  // The first child of the button is taken to be its caption, which lets the presenter change the
  // word "SKIP".
  presenter.closeText_ =
      close.gameObject().transform().GetChild(0)->gameObject().GetComponent<Text>();
  presenter.progressFill_ = &fill;
  presenter.progressWidth_ = kAdProgressWidth;
  return {&card, &close};
}

}  // namespace spindrop::main_scene
