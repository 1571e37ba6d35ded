/*
 * Builds the goals window onto a page handed in by the caller: a title, two tabs, two scrolling
 * lists and a close button. Two fixed tables supply the wording, counter, target and reward of the
 * goals, and each row becomes a card whose panel component is given its numbers and the parts it
 * works with. The cards are also registered with one manager on the page, so that manager has to
 * exist before the lists are built. Tabs and lists are tied together only by object paths written
 * as text, so the names used for both must agree.
 */
#include "scenes/main/TasksBuilder.h"

#include "gameflow/MainMenuController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"
#include "tasks/TaskAchievment.h"
#include "tasks/TaskAchievmentManager.h"
#include "ui/ButtonManager.h"
#include "ui/SoundManager.h"
#include "ui/Window.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {

using Counter = TaskAchievment::ActionType;
using Number = TaskAchievment::TaskNumber;

// One table row. The number inside the text is written by hand and not derived from the target, so
// raising a goal from 15 to 20 means changing both.
struct Goal {
  const char* text;
  Counter counter;
  int target;
  int reward;  // stars
};

// Tasks are the first steps of each counter; achievements the long runs.
// The hit and star counters count within one game.
// clang-format off
constexpr Goal kTasks[] = {
    {"Land 15 hits in one game",     Counter::HitCounter,          15,  20},
    {"Collect 5 stars in one game",  Counter::StarCounter,          5,  20},
    {"Destroy 10 targets",           Counter::EnemyDestroyCounter, 10,  25},
    {"Land 40 hits in one game",     Counter::HitCounter,          40,  40},
    {"Collect 15 stars in one game", Counter::StarCounter,         15,  40},
    {"Destroy 30 targets",           Counter::EnemyDestroyCounter, 30,  50},
    {"Defeat a boss",                Counter::BossDestroyCounter,   1,  60},
    {"Land 80 hits in one game",     Counter::HitCounter,          80,  80},
    {"Collect 30 stars in one game", Counter::StarCounter,         30,  80},
    {"Defeat 3 bosses",              Counter::BossDestroyCounter,   3, 120},
};
// A row's position becomes its achievement number, as it does for tasks: a row put in front would
// move "Destroy 100 targets" from number 0 to 1. Each counter goes on above where the tasks stop,
// for example destroyed targets from 100 after 30 and bosses from 5 after 3.
constexpr Goal kAchievements[] = {
    {"Destroy 100 targets",           Counter::EnemyDestroyCounter,  100, 100},
    {"Destroy 250 targets",           Counter::EnemyDestroyCounter,  250, 200},
    {"Destroy 500 targets",           Counter::EnemyDestroyCounter,  500, 350},
    {"Destroy 1000 targets",          Counter::EnemyDestroyCounter, 1000, 600},
    {"Defeat 5 bosses",               Counter::BossDestroyCounter,     5, 150},
    {"Defeat 10 bosses",              Counter::BossDestroyCounter,    10, 300},
    {"Defeat 25 bosses",              Counter::BossDestroyCounter,    25, 600},
    {"Land 150 hits in one game",     Counter::HitCounter,           150, 200},
    {"Collect 60 stars in one game",  Counter::StarCounter,           60, 250},
    {"Land 300 hits in one game",     Counter::HitCounter,           300, 500},
};
// clang-format on

// One goal: its text, the bar with "value / target" on it, the reward button
// with the stars it pays, and the overlay that marks it done.
TaskAchievment& BuildGoal(Scene& scene, GameObject& list, const std::string& name, const Goal& goal,
                          MainMenuController& menuRecords) {
  Image& card = Picture(scene, list, name, "panel", {}, kGoalCell);
  // The panel is added first because the reward button is bound to it below; its fields wait until
  // the parts they point to exist.
  TaskAchievment& panel = card.gameObject().AddComponent<TaskAchievment>();
  GameObject& object = card.gameObject();
  // The longest goal keeps clear of the reward button at its full size.
  Text& text = Label(scene, object, "Text", goal.text, {-100.0f, 42.0f}, type_scale::kCaption,
                     {580.0f, 60.0f});
  text.align = Text::Align::Left;

  Picture(scene, object, "Bar", "", {-130.0f, -38.0f}, kGoalBarSize, kGoalBarBack);
  // Same place and size as the bar behind it, so the fill covers the back exactly when full and
  // grows from the left edge.
  Image& fill = Picture(scene, object, "Fill", "", {-130.0f, -38.0f}, kGoalBarSize, kGoalBarFill);
  fill.fillOrigin = Image::FillOrigin::Left;
  // Only a starting text. The goal's real numbers are not written here; the label is handed to the
  // panel together with the target.
  Text& progress = Label(scene, object, "Progress", "0 / 0", {-130.0f, -38.0f},
                         type_scale::kCaption, {520.0f, 44.0f});
  progress.bold = true;

  Image& face = Picture(scene, object, "Reward", "tile", {295.0f, 0.0f}, kGoalButton);
  face.raycastTarget = true;
  Button& reward = face.gameObject().AddComponent<Button>();
  // Operations are bound by name, so the compiler will not notice a renamed one. The claim comes
  // before the menu refresh because the balance shown must include the reward just taken.
  reward.Bind(panel, "GetReward");
  reward.Bind(menuRecords, "RefreshMainMenu");
  Label(scene, face.gameObject(), "Caption", "CLAIM", {0.0f, 26.0f}, type_scale::kCaption,
        {180.0f, 44.0f})
      .bold = true;
  Picture(scene, face.gameObject(), "Star", "star", {-50.0f, -26.0f}, {44.0f, 44.0f});
  Text& value = Label(scene, face.gameObject(), "Value", "0", {35.0f, -26.0f}, type_scale::kCaption,
                      {110.0f, 50.0f});
  value.bold = true;
  value.align = Text::Align::Left;

  // The cover hides the bar and the button whole, so its mark stands on its own
  // beside the goal's name.
  Image& done =
      Picture(scene, object, "Done", "", {}, kGoalCell - Vec2{40.0f, 40.0f}, kGoalDoneCover);
  // Repeats the goal's name at the same x and width as the label under the cover, but at mid
  // height, since the bar below it is hidden.
  Text& doneName = Label(scene, done.gameObject(), "Name", goal.text, {-100.0f, 0.0f},
                         type_scale::kCaption, {580.0f, 60.0f});
  doneName.align = Text::Align::Left;
  doneName.color = kCaptionColor;
  Label(scene, done.gameObject(), "Text", "\u2714 DONE", {275.0f, 0.0f}, type_scale::kSmall,
        {220.0f, 80.0f})
      .color = kSelectedMark;
  done.gameObject().SetActive(false);

  // Hands over the parts and the row's numbers: "Destroy 30 targets" gives a desired value of 30
  // and a reward of 50.
  panel.taskIsDoneObject = &done.gameObject();
  panel.taskRewardValue = goal.reward;
  panel.actionType = goal.counter;
  panel.progressValueDesired = goal.target;
  panel.buttonReadyColor_ = kGoalReadyColor;
  panel.buttonLockColor_ = kGoalLockColor;
  panel.progressBar = &fill;
  panel.progressText = &progress;
  panel.taskRewardValueText = &value;
  panel.rewardButton = &reward;
  return panel;
}

// A scrolling list of goals, numbered 1 to 10 under the task or achievement keys.
GameObject& BuildGoalList(Scene& scene, GameObject& page, const char* name, const Goal (&goals)[10],
                          bool tasks, MainMenuController& menuRecords,
                          TaskAchievmentManager& manager) {
  // The array parameter fixes the row count, so a table of 9 or 11 rows does not compile and the
  // loop over 10 stays in range.
  Image& viewport =
      Picture(scene, page, name, "", {0.0f, kGoalListY}, kGoalListSize, kShopListBackdrop);
  viewport.raycastTarget = true;
  ScrollView& list = viewport.gameObject().AddComponent<ScrollView>();
  GameObject& content = Group(scene, viewport.gameObject(), "Content");
  GridLayout& grid = content.AddComponent<GridLayout>();
  grid.cellSize = kGoalCell;
  grid.spacing = {0.0f, kGoalGap};
  grid.padding = kGoalGap;
  list.content = &content;
  for (int i = 0; i < 10; ++i) {
    TaskAchievment& goal =
        BuildGoal(scene, content, "Goal " + std::to_string(i + 1), goals[i], menuRecords);
    // Counts from 0 while the object names count from 1: the fourth task, "Land 40 hits in one
    // game", is "Goal 4" with number 3. Both number fields get the same value, and exactly one of
    // the two flags is true.
    const auto number = static_cast<Number>(i);
    goal.isTask = tasks;
    goal.taskNumber = number;
    goal.isAchievments = !tasks;
    goal.achievmentNumber = number;
    manager.rewardsElements_.emplace_back(&goal);
  }
  return viewport.gameObject();
}

// A tab shows its list and hides the other; the gold bar marks it.
void BuildTab(Scene& scene, GameObject& page, ButtonManager& buttons, SoundManager& sound,
              const char* name, const char* caption, float x, const std::string& shows,
              const std::string& hides, bool chosen) {
  const std::string tabs = "Canvas/Tasks/";
  // Any name but "TasksTab" is taken for the achievements tab, so a third tab would need more than
  // another call.
  const char* other = std::string(name) == "TasksTab" ? "AchievementsTab" : "TasksTab";
  // The paths expect the page to be "Tasks" under "Canvas". The tasks tab opens
  // Canvas/Tasks/TaskList and Canvas/Tasks/TasksTab/Chosen, and closes the achievements' pair.
  Button& tab = MakeButton(scene, page, name, caption, {x, 560.0f}, kGoalTab,
                           {{&buttons, "OpenPanel", {tabs + shows}},
                            {&buttons, "ClosePanel", {tabs + hides}},
                            {&buttons, "OpenPanel", {tabs + name + "/Chosen"}},
                            {&buttons, "ClosePanel", {tabs + other + "/Chosen"}},
                            {&sound, "PlayButtonSound"}});
  GameObject& mark = Picture(scene, tab.gameObject(), "Chosen", "", {0.0f, -62.0f},
                             {kGoalTab.x - 60.0f, 10.0f}, kSelectedMark)
                         .gameObject();
  mark.SetActive(chosen);
}

}  // namespace

TasksWindowParts BuildTasksWindow(Scene& scene, GameObject& page, SoundManager& sound,
                                  ButtonManager& buttons, MainMenuController& menuRecords) {
  Window& window = SlideInWindow(page);
  TaskAchievmentManager& manager = page.AddComponent<TaskAchievmentManager>();

  Title(scene, page, "GOALS", 670.0f);
  BuildTab(scene, page, buttons, sound, "TasksTab", "TASKS", -215.0f, "TaskList", "AchievementList",
           true);
  BuildTab(scene, page, buttons, sound, "AchievementsTab", "ACHIEVEMENTS", 215.0f,
           "AchievementList", "TaskList", false);
  BuildGoalList(scene, page, "TaskList", kTasks, true, menuRecords, manager);
  // Both lists occupy the same spot, so one must start hidden; it is this one, matching the tab
  // built as not chosen.
  BuildGoalList(scene, page, "AchievementList", kAchievements, false, menuRecords, manager)
      .SetActive(false);

  Button& close = MakeButton(scene, page, "Close", "CLOSE", {0.0f, -680.0f}, kWideButton,
                             {{&window, "CloseWindow"}, {&sound, "PlayButtonSound"}});
  return {&window, &close, &manager};
}

}  // namespace spindrop::main_scene
