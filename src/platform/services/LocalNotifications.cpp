/*
 * Keeps a list of timed notifications in memory, mirrors it to a JSON file and shows each entry
 * once its time has come. The list is read from the file on first use, and every change to it is
 * followed by a Save that rewrites the whole file. ShowDue passes due entries to Present, which
 * tries the desktop and then the in-game presenter; an entry that neither takes stays for a later
 * call. Channels are held in memory only, so they have to be registered again in each run.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/storage/Files.h"

namespace spindrop {

namespace {

using nlohmann::ordered_json;

// Empty without a current engine; reading then yields an empty schedule and Save writes nothing,
// so the list lives in memory alone.
std::string DataFolder() {
  return Engine::HasCurrent() ? Engine::Current().settings().dataDir : std::string();
}

std::string SchedulePath(const std::string& folder) {
  return Files::Combine(folder, LocalNotifications::kFileName);
}

ordered_json ToJson(const ScheduledNotification& n) {
  return {{"id", n.id},           {"channel", n.channelId},    {"title", n.title},
          {"text", n.text},       {"largeIcon", n.largeIcon},  {"fireTicks", n.fireTime.ticks}};
}

// A missing or wrongly typed field throws, which ReadSchedule catches; only largeIcon may be
// absent. The file holds bare ticks, so the time is marked local here.
ScheduledNotification FromJson(const nlohmann::json& entry) {
  ScheduledNotification n;
  n.id = entry.at("id").get<int>();
  n.channelId = entry.at("channel").get<std::string>();
  n.title = entry.at("title").get<std::string>();
  n.text = entry.at("text").get<std::string>();
  n.largeIcon = entry.value("largeIcon", "");
  n.fireTime = {entry.at("fireTicks").get<std::int64_t>(), DateTime::Kind::Local};
  return n;
}

}  // namespace

// A reminder takes a few hundred bytes; the game keeps one.
constexpr std::size_t kMaxScheduleBytes = 64 * 1024;

LocalNotifications::LocalNotifications(bool useDesktop) : useDesktop_(useDesktop) {}

// Defined here because the header only declares DesktopNotifier, and unique_ptr needs the complete
// type to delete it.
LocalNotifications::~LocalNotifications() = default;

std::vector<ScheduledNotification> LocalNotifications::ReadSchedule(const std::string& dataFolder) {
  std::vector<ScheduledNotification> schedule;
  if (dataFolder.empty()) return schedule;
  const std::string path = SchedulePath(dataFolder);
  if (!Files::Exists(path)) return schedule;
  try {
    std::string whyNot;
    const auto text = Files::ReadAll(path, kMaxScheduleBytes, &whyNot);
    // Text that could not be read is thrown as an error, so that it is handled in the same way as
    // malformed JSON or a bad entry.
    if (!text) throw std::runtime_error(whyNot);
    const nlohmann::json document = nlohmann::json::parse(*text);
    for (const auto& entry : document.at("notifications")) schedule.push_back(FromJson(entry));
  } catch (const std::exception& error) {
    std::string keptAs;
    const bool kept = Files::SetAsideBad(path, &keptAs);
    Debug::LogError("The notification schedule " + path + " is unusable (" + error.what() + "); " +
                    (kept ? "it is kept as " + keptAs : std::string("it could not be kept")) +
                    " and the schedule starts empty");
    // Entries read before the bad one are dropped too, so the result is the whole file or nothing.
    schedule.clear();
  }
  return schedule;
}

void LocalNotifications::Load() {
  if (loaded_) return;
  // Set before reading, so the file is read once per object, and a later call cannot replace
  // entries added since.
  loaded_ = true;
  scheduled_ = ReadSchedule(DataFolder());
}

void LocalNotifications::Save() const {
  const std::string folder = DataFolder();
  if (folder.empty()) return;
  ordered_json list = ordered_json::array();
  for (const ScheduledNotification& n : scheduled_) list.push_back(ToJson(n));
  Files::WriteAll(SchedulePath(folder), ordered_json{{"notifications", list}}.dump(2) + "\n");
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
  // Registering an id again replaces its settings, so ids stay unique in the list.
  auto same = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (same != channels_.end())
    *same = channel;
  else
    channels_.push_back(channel);
}

int LocalNotifications::SendNotification(ScheduledNotification notification) {
  // The stored entries must be in memory first: the new id is chosen against them, and Save would
  // otherwise overwrite the file without them.
  Load();
  const bool knownChannel = std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) {
    return c.id == notification.channelId;
  });
  if (!knownChannel)
    Debug::LogWarning("Notification \"" + notification.title + "\" names the unregistered channel \"" +
                      notification.channelId + "\"");
  // The caller's id is replaced by one above the highest still scheduled: 1 and 3 give 4, an empty
  // list gives 1. An id can therefore return once its notification has been shown.
  int last = 0;
  for (const ScheduledNotification& n : scheduled_) last = std::max(last, n.id);
  notification.id = last + 1;
  scheduled_.push_back(notification);
  Save();
  return notification.id;
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() {
  Load();
  return scheduled_;
}

bool LocalNotifications::Present(const ScheduledNotification& n) {
  // The notifier is made at the first due notification, so runs that show none never contact the
  // desktop.
  if (useDesktop_ && !desktop_) desktop_ = std::make_unique<DesktopNotifier>();
  if (desktop_ && desktop_->available()) {
    // Used when the channel is not registered.
    int importance = 3;
    for (const NotificationChannel& c : channels_)
      if (c.id == n.channelId) importance = c.importance;
    const std::string icon = Files::Combine(DataFolder(), n.largeIcon + ".png");
    // A refusal falls through to the in-game presenter within the same call, so this notification
    // is not lost.
    if (desktop_->Show(n.title, n.text, Files::Exists(icon) ? icon : "", importance)) return true;
  }
  if (!inGame_) return false;
  inGame_(n);
  return true;
}

void LocalNotifications::ShowDue() {
  Load();
  const DateTime now = LocalClock::Now();
  bool changed = false;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    // An entry due exactly now counts as due. The time is tested first, so Present is not called
    // for future entries.
    if (it->fireTime.ticks > now.ticks || !Present(*it)) {
      ++it;
      continue;
    }
    Debug::Log("Notification shown: " + it->title);
    // Erasing returns the following entry, so the loop must not advance as well.
    it = scheduled_.erase(it);
    changed = true;
  }
  if (changed) Save();
}

}  // namespace spindrop
