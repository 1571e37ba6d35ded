#include "scenes/TimedRewardScenes.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneWidgets.h"
#include "timedrewards/Menu.h"
#include "timedrewards/RewardActive.h"
#include "timedrewards/RewardManager.h"
#include "timedrewards/TimeRewardManager.h"

namespace spindrop {

namespace {

using widgets::Bound;

constexpr Color kBackground{0.09f, 0.11f, 0.21f, 1.0f};
constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kGold{0.98f, 0.76f, 0.20f, 1.0f};
constexpr Color kSoftText{0.78f, 0.82f, 0.95f, 1.0f};

// Amounts on the buttons: daily day d pays 10 x d, the interval reward 100.
constexpr int kDailyAmountPerDay = 10;
constexpr int kDailyDays = 6;
constexpr int kIntervalAmount = 100;

constexpr Vec2 kClaimAt{0.0f, -120.0f};
constexpr Vec2 kClaimSize{600.0f, 180.0f};

GameObject& AddRoot(Scene& scene, const std::string& name) {
  GameObject& root = scene.CreateObject(name);
  root.AddComponent<Canvas>();
  return root;
}

void AddBackground(Scene& scene) {
  Image& image = AddRoot(scene, "Background").AddComponent<Image>();
  image.size = Canvas::kReferenceSize;
  image.color = kBackground;
}

// The menu: a column of big buttons on its own scene, a bar along the top of
// each screen.
void AddMenu(Scene& scene, bool asBar) {
  GameObject& root = AddRoot(scene, "Menu");
  Menu& menu = root.AddComponent<Menu>();
  struct Entry {
    const char* name;
    const char* caption;
    const char* operation;
  };
  static constexpr Entry kEntries[] = {{"Daily", "Daily", "LoadDaily"},
                                       {"Active", "Active time", "LoadActive"},
                                       {"Time", "Interval", "LoadTime"}};
  const Vec2 size = asBar ? Vec2{320.0f, 120.0f} : Vec2{640.0f, 170.0f};
  for (int i = 0; i < 3; ++i) {
    const Vec2 at = asBar ? Vec2{-350.0f + 350.0f * i, 850.0f} : Vec2{0.0f, 200.0f - 240.0f * i};
    widgets::MakeButton(scene, root, kEntries[i].name, kEntries[i].caption, at, size,
                        {Bound{&menu, kEntries[i].operation}});
  }
}

Text& AddLabel(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
               Vec2 at, float fontSize, Color color) {
  Text& label = widgets::Label(scene, parent, name, text, at, fontSize, {1000.0f, fontSize * 1.6f});
  label.color = color;
  return label;
}

// The parts of every screen: its title and hint, the clock and the balance.
void AddScreenLabels(Scene& scene, RewardScreen& screen, const std::string& title,
                     const std::string& hint) {
  GameObject& root = screen.gameObject();
  AddLabel(scene, root, "Title", title, {0.0f, 620.0f}, 84.0f, Color::White()).bold = true;
  AddLabel(scene, root, "Hint", hint, {0.0f, 500.0f}, 44.0f, kSoftText);
  screen.time = &AddLabel(scene, root, "Clock", "0:0:0:0", {0.0f, 330.0f}, 96.0f, kGold);
  screen.Money = &AddLabel(scene, root, "Money", "", {0.0f, 180.0f}, 60.0f, Color::White());
}

// The reward panel, hidden until a payment shows it.
GameObject& AddRewardPanel(Scene& scene, GameObject& root, const std::string& caption) {
  GameObject& panel = widgets::Panel(scene, root, "Panel", kBackdrop);
  AddLabel(scene, panel, "Caption", caption, {0.0f, 200.0f}, 64.0f, kGold).bold = true;
  return panel;
}

void BuildMenuScene(Scene& scene) {
  AddBackground(scene);
  GameObject& header = AddRoot(scene, "Header");
  AddLabel(scene, header, "Title", "Timed Rewards", {0.0f, 560.0f}, 96.0f, Color::White()).bold =
      true;
  AddLabel(scene, header, "Hint", "Pick a reward screen", {0.0f, 440.0f}, 48.0f, kSoftText);
  AddMenu(scene, false);
}

void BuildDailyScene(Scene& scene) {
  AddBackground(scene);
  AddMenu(scene, true);
  RewardManager& manager = AddRoot(scene, "Daily").AddComponent<RewardManager>();
  AddScreenLabels(scene, manager, "Daily reward", "Come back every day: 6 days in a row");
  GameObject& panel = AddRewardPanel(scene, manager.gameObject(), "Your reward for today");
  manager.DailyRewardG = &panel;
  // Only the day that is due shows its button, so they share one place.
  for (int day = 1; day <= kDailyDays; ++day) {
    const int amount = kDailyAmountPerDay * day;
    Button& button =
        widgets::MakeButton(scene, panel, "Day" + std::to_string(day),
                            "Day " + std::to_string(day) + ": +" + std::to_string(amount) + "$",
                            kClaimAt, kClaimSize, {Bound{&manager, "ButtonTime", {Value(amount)}}});
    button.gameObject().SetActive(false);
    manager.buttonsDaily.emplace_back(&button.gameObject());
  }
}

void BuildActiveScene(Scene& scene) {
  AddBackground(scene);
  AddMenu(scene, true);
  RewardActive& manager = AddRoot(scene, "Active").AddComponent<RewardActive>();
  AddScreenLabels(scene, manager, "Active time reward", "Play 15 minutes to earn 50$");
  GameObject& panel = AddRewardPanel(scene, manager.gameObject(), "15 minutes played!");
  manager.TimeReward = &panel;
  widgets::MakeButton(scene, panel, "Claim",
                      "Claim +" + std::to_string(RewardActive::kReward) + "$", kClaimAt, kClaimSize,
                      {Bound{&manager, "ButtonTime"}});
}

void BuildTimeScene(Scene& scene) {
  AddBackground(scene);
  AddMenu(scene, true);
  TimeRewardManager& manager = AddRoot(scene, "Time").AddComponent<TimeRewardManager>();
  AddScreenLabels(scene, manager, "Interval reward", "A reward every 2 hours");
  GameObject& panel = AddRewardPanel(scene, manager.gameObject(), "Your reward is ready");
  manager.TimeReward = &panel;
  widgets::MakeButton(scene, panel, "Claim", "Claim +" + std::to_string(kIntervalAmount) + "$",
                      kClaimAt, kClaimSize,
                      {Bound{&manager, "ButtonTime", {Value(kIntervalAmount)}}});
}

}  // namespace

void RegisterTimedRewardScenes(SceneManager& scenes) {
  scenes.Register(0, "Menu", BuildMenuScene);
  scenes.Register(Menu::kDailyScene, "Daily", BuildDailyScene);
  scenes.Register(Menu::kActiveScene, "Active", BuildActiveScene);
  scenes.Register(Menu::kTimeScene, "Time", BuildTimeScene);
}

}  // namespace spindrop
