/*
 * Builds the daily-rewards calendar: one component holds the prizes and the storage keys for the
 * streak and last claim, and a sliding panel shows them. Both the prize list and the day cells are
 * filled from kDailyPrizes in the same order, so an index means the same day in each. The view is
 * given raw pointers to the calendar, its cells, its labels and the reminder. The caller gets the
 * panel, window and close button to wire into the menu and the keyboard shortcuts.
 */
#include "scenes/main/CalendarBuilder.h"

#include <string>

#include "gameflow/StoredKeys.h"
#include "platform/scene/Scene.h"
#include "platform/services/DailyRewards.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"
#include "ui/DailyRewardsNotification.h"
#include "ui/DailyRewardsWindow.h"
#include "ui/NotificationManager.h"
#include "ui/SoundManager.h"
#include "ui/Window.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {

constexpr Vec2 kCell{190.0f, 290.0f};
// Wider than a cell by 32 units (222 - 190), which is the gap between neighbours; the rows lie 340
// apart, leaving 50 between cells 290 high.
constexpr float kCellStep = 222.0f;
constexpr float kFirstRowY = 260.0f;
constexpr float kSecondRowY = -80.0f;
constexpr Color kClaimedColor{0.45f, 0.48f, 0.6f, 0.9f};
constexpr Color kTick{0.45f, 0.95f, 0.5f, 1.0f};

// Four days on the first row, three on the second.
Vec2 CellPosition(int day) {
  if (day < 4) return {-1.5f * kCellStep + kCellStep * static_cast<float>(day), kFirstRowY};
  return {-kCellStep + kCellStep * static_cast<float>(day - 4), kSecondRowY};
}

DailyRewardsWindow::DayCell BuildDay(Scene& scene, GameObject& panel, int day,
                                     const DailyPrize& prize) {
  const std::string name = "Day" + std::to_string(day + 1);
  Image& frame = Picture(scene, panel, name, "panel", CellPosition(day), kCell);
  GameObject& cell = frame.gameObject();
  Label(scene, cell, "Caption", "DAY " + std::to_string(day + 1), {0.0f, 88.0f},
        type_scale::kCaption, {180.0f, 56.0f})
      .bold = true;
  // Compares the text of the unit; anything other than "keys" is drawn as a star.
  const bool keys = std::string(prize.unit) == "keys";
  Picture(scene, cell, "Icon", keys ? "key" : "star", {0.0f, -2.0f}, {100.0f, 100.0f});
  Label(scene, cell, "Amount", std::to_string(prize.amount), {0.0f, -95.0f}, type_scale::kSmall,
        {200.0f, 70.0f})
      .bold = true;
  GameObject& tick = Group(scene, cell, "Claimed");
  Label(scene, tick, "Mark", "\u2713", {0.0f, 5.0f}, type_scale::kDisplay, {200.0f, 180.0f}).color =
      kTick;
  tick.SetActive(false);
  return {&frame, &tick};
}

}  // namespace

Calendar BuildCalendar(Scene& scene, GameObject& menu, NotificationManager& reminder,
                       SoundManager& sound) {
  using namespace stored_keys;
  DailyRewards& calendar = scene.CreateObject("DailyRewards").AddComponent<DailyRewards>();
  for (const DailyPrize& prize : kDailyPrizes)
    calendar.prizes.push_back({prize.unit, prize.amount});
  calendar.streakKey = kDailyRewardsStreak;
  calendar.lastClaimKey = kDailyRewardsLastClaimDay;

  GameObject& panel = SlidingPanel(scene, menu, "Calendar");
  Title(scene, panel, "DAILY REWARDS", 620.0f);
  Caption(scene, panel, "Hint", "A prize every day. Miss a day and it starts over.", {0.0f, 510.0f},
          {860.0f, 56.0f});
  DailyRewardsWindow& view = panel.AddComponent<DailyRewardsWindow>();
  view.calendar_ = &calendar;
  for (int day = 0; day < static_cast<int>(std::size(kDailyPrizes)); ++day)
    view.days_.push_back(BuildDay(scene, panel, day, kDailyPrizes[day]));
  view.daySprite_ = "panel";
  view.todaySprite_ = "button";
  view.claimedColor_ = kClaimedColor;
  view.notificationManager_ = &reminder;

  view.statusText_ =
      &Label(scene, panel, "Status", "", {0.0f, -330.0f}, type_scale::kSmall, {860.0f, 70.0f});
  Button& claim = MakeButton(scene, panel, "Claim", "CLAIM", {0.0f, -480.0f}, kWideButton,
                             {{&view, "ClaimPrize"}, {&sound, "PlayButtonSound"}});
  MarkDefault(claim);
  view.claimButton_ = &claim;
  // Takes the caption from the button's first child, so it depends on MakeButton adding the label
  // before any other child.
  view.claimCaption_ =
      claim.gameObject().transform().GetChild(0)->gameObject().GetComponent<Text>();

  Window& window = SlideInWindow(panel);
  Button& close = MakeButton(scene, panel, "Close", "CLOSE", {0.0f, -650.0f}, kSmallButton,
                             {{&window, "CloseWindow"}, {&sound, "PlayButtonSound"}});
  panel.AddComponent<DailyRewardsNotification>().window_ = &window;
  return {&panel, &window, &close};
}

}  // namespace spindrop::main_scene
