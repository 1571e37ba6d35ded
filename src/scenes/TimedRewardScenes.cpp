#include "scenes/TimedRewardScenes.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EscapeButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameSound.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"
#include "timedrewards/Menu.h"
#include "timedrewards/RewardActive.h"
#include "timedrewards/RewardManager.h"
#include "timedrewards/TimeRewardManager.h"
#include "ui/PanelTransition.h"
#include "ui/SceneLink.h"
#include "ui/SoundManager.h"

namespace spindrop {

namespace {

using widgets::Bound;

// Amounts on the buttons: daily day d pays 10 x d, the interval reward 100.
constexpr int kDailyAmountPerDay = 10;
constexpr int kDailyDays = 6;
constexpr int kIntervalAmount = 100;

// Layout, top to bottom: the bar with the way back, the title and its hint;
// the countdown's card; the balance; the time spent here along the bottom.
constexpr float kBandHeight = 250.0f;
constexpr Vec2 kBackAt{-440.0f, 850.0f};
constexpr float kTitleY = 872.0f;
constexpr float kHintY = 770.0f;
constexpr Vec2 kCardAt{0.0f, 390.0f};
constexpr Vec2 kCardSize{900.0f, 470.0f};
constexpr float kCountdownCaptionY = 555.0f;
constexpr float kCountdownY = 410.0f;
constexpr float kUnitsY = 285.0f;
// Centres of the hours, minutes and seconds in "hh:mm:ss" at the display size.
constexpr float kUnitSpacing = 232.0f;
constexpr float kBalanceY = 40.0f;
constexpr float kTimeHereY = -840.0f;
// The reward panel stands below the bar, its card clear of the countdown's.
constexpr Vec2 kRewardFrame{860.0f, 640.0f};
constexpr float kRewardFrameY = -380.0f;
constexpr Vec2 kClaimSize{680.0f, 140.0f};

GameObject& AddRoot(Scene& scene, const std::string& name) {
  GameObject& root = scene.CreateObject(name);
  root.AddComponent<Canvas>();
  return root;
}

// The game's backdrop, and its sound manager for the clicks and the coins.
SoundManager& AddBackground(Scene& scene) {
  Image& image = AddRoot(scene, "Background").AddComponent<Image>();
  image.sprite = "background";
  image.size = Canvas::kReferenceSize;
  return BuildGameSound(scene);
}

Text& AddLabel(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
               Vec2 at, float fontSize, Color color, Vec2 size = {960.0f, 0.0f}) {
  if (size.y == 0.0f) size.y = fontSize * 1.5f;
  Text& label = widgets::Label(scene, parent, name, text, at, fontSize, size);
  label.color = color;
  return label;
}

// The menu: the three screens, each with a line on what it pays.
void BuildMenuScene(Scene& scene) {
  SoundManager& sound = AddBackground(scene);
  GameObject& root = AddRoot(scene, "Menu");
  Menu& menu = root.AddComponent<Menu>();
  widgets::Title(scene, root, "TIMED REWARDS", 600.0f);
  AddLabel(scene, root, "Hint", "Rewards that come with time", {0.0f, 480.0f}, type_scale::kSmall,
           widgets::kCaptionColor);
  struct Entry {
    const char* name;
    const char* caption;
    const char* operation;
    const char* about;
  };
  static constexpr Entry kEntries[] = {
      {"Daily", "DAILY", "LoadDaily", "A reward every day, 6 days in a row"},
      {"Active", "ACTIVE TIME", "LoadActive", "A reward for 15 minutes here"},
      {"Time", "INTERVAL", "LoadTime", "A reward every 2 hours"}};
  for (int i = 0; i < 3; ++i) {
    const float y = 220.0f - 280.0f * static_cast<float>(i);
    widgets::MakeButton(scene, root, kEntries[i].name, kEntries[i].caption, {0.0f, y},
                        widgets::kWideButton,
                        {Bound{&sound, "PlayButtonSound"}, Bound{&menu, kEntries[i].operation}});
    widgets::Caption(scene, root, std::string(kEntries[i].name) + "About", kEntries[i].about,
                     {0.0f, y - 110.0f}, {900.0f, 56.0f});
  }
  widgets::Keyboard(scene, root);
}

// The bar along the top: back to the menu (Escape too, claiming a reward on
// show first), the screen's title and what it pays.
void AddTopBar(Scene& scene, RewardScreen& screen, SoundManager& sound, const std::string& title,
               const std::string& hint) {
  GameObject& bar = widgets::Group(scene, screen.gameObject(), "TopBar");
  widgets::TopBand(scene, bar, kBandHeight);
  SceneLink& menu = bar.AddComponent<SceneLink>();
  widgets::BackButton(scene, bar, kBackAt, widgets::kCornerButton,
                      {Bound{&sound, "PlayButtonSound"}, Bound{&screen, "ClaimWaitingReward"},
                       Bound{&menu, "Open", {Value(0)}}})
      .gameObject()
      .AddComponent<EscapeButton>();
  AddLabel(scene, bar, "Title", title, {0.0f, kTitleY}, type_scale::kHeading, Color::White(),
           {720.0f, 110.0f})
      .bold = true;
  // Below the back button, so the hint may take the band's width.
  AddLabel(scene, bar, "Hint", hint, {0.0f, kHintY}, type_scale::kCaption, widgets::kCaptionColor,
           {1000.0f, 56.0f});
}

// The countdown to the next reward, "hh:mm:ss" with its units under it.
void AddCountdown(Scene& scene, RewardScreen& screen) {
  GameObject& root = screen.gameObject();
  widgets::Picture(scene, root, "Card", "panel", kCardAt, kCardSize);
  screen.clockCaption = &AddLabel(scene, root, "ClockCaption", RewardScreen::kCountdownCaption,
                                  {0.0f, kCountdownCaptionY}, type_scale::kSmall,
                                  widgets::kCaptionColor, {800.0f, 70.0f});
  screen.clockCaption->bold = true;
  Text& clock = AddLabel(scene, root, "Clock", "00:00:00", {0.0f, kCountdownY},
                         type_scale::kDisplay, widgets::kGold, {840.0f, 180.0f});
  clock.bold = true;
  screen.time = &clock;
  const char* units[] = {"HOURS", "MINUTES", "SECONDS"};
  for (int i = 0; i < 3; ++i)
    widgets::Caption(scene, root, std::string(units[i]) + "Caption", units[i],
                     {kUnitSpacing * static_cast<float>(i - 1), kUnitsY}, {220.0f, 56.0f});
}

// The money, drawn as the coin it is counted in.
void AddBalance(Scene& scene, RewardScreen& screen) {
  GameObject& row = widgets::Group(scene, screen.gameObject(), "Balance", {0.0f, kBalanceY});
  widgets::Picture(scene, row, "Coin", "money_coin", {-300.0f, 0.0f}, {110.0f, 110.0f});
  Text& money = AddLabel(scene, row, "Money", "", {60.0f, 0.0f}, type_scale::kHeading,
                         Color::White(), {600.0f, 110.0f});
  money.align = Text::Align::Left;
  money.bold = true;
  screen.Money = &money;
}

void AddTimeHere(Scene& scene, RewardScreen& screen) {
  GameObject& root = screen.gameObject();
  widgets::Caption(scene, root, "TimeHereCaption", "TIME ON THIS SCREEN", {0.0f, kTimeHereY + 55.0f},
                   {600.0f, 56.0f});
  screen.timeHere = &AddLabel(scene, root, "TimeHere", "0:0:0:0", {0.0f, kTimeHereY},
                              type_scale::kSmall, Color::White(), {600.0f, 70.0f});
}

// What every screen shows; its own timer drives it.
void AddScreen(Scene& scene, RewardScreen& screen, SoundManager& sound, const std::string& title,
               const std::string& hint) {
  AddCountdown(scene, screen);
  AddBalance(scene, screen);
  AddTimeHere(scene, screen);
  AddTopBar(scene, screen, sound, title, hint);
}

// The reward panel, hidden until a payment shows it. Its backdrop starts
// below the bar, so the title and the way back stay in view.
GameObject& AddRewardPanel(Scene& scene, RewardScreen& screen, const std::string& caption) {
  const Vec2 below{0.0f, -kBandHeight * 0.5f};
  GameObject& panel = widgets::Panel(scene, screen.gameObject(), "Panel", widgets::kBackdrop,
                                     kRewardFrame, Vec2{0.0f, kRewardFrameY} - below);
  panel.transform().SetLocalPosition(below);
  panel.GetComponent<Image>()->size.y -= kBandHeight;
  panel.AddComponent<PanelTransition>();
  const float top = kRewardFrameY - below.y + kRewardFrame.y * 0.5f;
  AddLabel(scene, panel, "Caption", caption, {0.0f, top - 100.0f}, type_scale::kHeading, widgets::kGold,
           {760.0f, 110.0f})
      .bold = true;
  widgets::Picture(scene, panel, "Coin", "money_coin", {0.0f, top - 300.0f}, {220.0f, 220.0f});
  return panel;
}

// A claim rings as a purchase does.
Button& AddClaim(Scene& scene, GameObject& panel, SoundManager& sound, const std::string& name,
                 const std::string& caption, Bound claim) {
  const float y = kRewardFrameY + kBandHeight * 0.5f - kRewardFrame.y * 0.5f + 130.0f;
  Button& button =
      widgets::MakeButton(scene, panel, name, caption, {0.0f, y}, kClaimSize,
                          {Bound{&sound, "PurchaseAccept"}, claim});
  widgets::MarkDefault(button);
  return button;
}

std::string Reward(int amount) { return "+" + std::to_string(amount) + "$"; }

void BuildDailyScene(Scene& scene) {
  SoundManager& sound = AddBackground(scene);
  GameObject& root = AddRoot(scene, "Daily");
  RewardManager& manager = root.AddComponent<RewardManager>();
  AddScreen(scene, manager, sound, "DAILY", "Come back every day: 6 days in a row");
  // Ready, it pays as the screen opens again.
  manager.readyCaption = "READY: OPEN THIS SCREEN AGAIN";
  GameObject& panel = AddRewardPanel(scene, manager, "YOUR REWARD FOR TODAY");
  manager.DailyRewardG = &panel;
  // Only the day that is due shows its button, so they share one place.
  for (int day = 1; day <= kDailyDays; ++day) {
    const int amount = kDailyAmountPerDay * day;
    Button& button = AddClaim(scene, panel, sound, "Day" + std::to_string(day),
                              "DAY " + std::to_string(day) + ": CLAIM " + Reward(amount),
                              Bound{&manager, "ButtonTime", {Value(amount)}});
    button.gameObject().SetActive(false);
    manager.buttonsDaily.emplace_back(&button.gameObject());
  }
  widgets::Keyboard(scene, root);
}

void BuildActiveScene(Scene& scene) {
  SoundManager& sound = AddBackground(scene);
  GameObject& root = AddRoot(scene, "Active");
  RewardActive& manager = root.AddComponent<RewardActive>();
  AddScreen(scene, manager, sound, "ACTIVE TIME",
            "Stay 15 minutes to earn " + std::to_string(RewardActive::kReward) + "$");
  GameObject& panel = AddRewardPanel(scene, manager, "15 MINUTES PLAYED!");
  manager.TimeReward = &panel;
  AddClaim(scene, panel, sound, "Claim", "CLAIM " + Reward(RewardActive::kReward),
           Bound{&manager, "ButtonTime"});
  widgets::Keyboard(scene, root);
}

void BuildTimeScene(Scene& scene) {
  SoundManager& sound = AddBackground(scene);
  GameObject& root = AddRoot(scene, "Time");
  TimeRewardManager& manager = root.AddComponent<TimeRewardManager>();
  AddScreen(scene, manager, sound, "INTERVAL", "A reward every 2 hours");
  GameObject& panel = AddRewardPanel(scene, manager, "YOUR REWARD IS READY");
  manager.TimeReward = &panel;
  AddClaim(scene, panel, sound, "Claim", "CLAIM " + Reward(kIntervalAmount),
           Bound{&manager, "ButtonTime", {Value(kIntervalAmount)}});
  widgets::Keyboard(scene, root);
}

}  // namespace

void RegisterTimedRewardScenes(SceneManager& scenes) {
  scenes.Register(0, "Menu", BuildMenuScene);
  scenes.Register(Menu::kDailyScene, "Daily", BuildDailyScene);
  scenes.Register(Menu::kActiveScene, "Active", BuildActiveScene);
  scenes.Register(Menu::kTimeScene, "Time", BuildTimeScene);
}

}  // namespace spindrop
