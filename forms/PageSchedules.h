#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// The schedule routine that the page reader calls for each field. The schedules install their
// implementation; until then, and in tests, the default applies.
namespace forms {

class PageSchedules {
 public:
  virtual ~PageSchedules() = default;

  // Sets gFieldAttribute to "#OL" when a schedule is defined under the 11-character field key
  // (group, form code, page letter, kind and index: "GHSGHAVA065"). Default: no schedule, so
  // gFieldAttribute stays as it is.
  virtual void ScheduleFieldAttribute(const QString& fieldKey);

  // The Typ of the schedule definition under a key (form table, form code, page letter, the
  // field kind's letter and the field key: "GHSGHAAA065"), or nothing. Default: none.
  virtual std::optional<QString> AufstellungTyp(const QString& key);
  // The field layout (Data) of the schedule definition under the key, or nothing. Default:
  // none.
  virtual std::optional<QString> Data(const QString& key);

  // Removes entry number (from 1) of the schedule under the key and reloads the page from the
  // schedules. Default: nothing.
  virtual void DeleteScheduleEntry(const QString& key, std::int32_t entry);
  // Inserts an empty entry after entry number (0: at the start) of the schedule under the key
  // and reloads the page from the schedules. Default: nothing.
  virtual void InsertScheduleEntry(const QString& key, std::int32_t after);

  // Opens the window of a schedule. Default: nothing.
  virtual void OpenSchedule(const QString& key, bool& first, bool& second, bool& third);
  // Enters a step of the guided input. Default: nothing.
  virtual void GotoAssistantStep(const QString& key, bool first, bool second);
};

PageSchedules& pageSchedules();
// Installs the schedule routine (none: the default); returns the previous one.
std::unique_ptr<PageSchedules> setPageSchedules(std::unique_ptr<PageSchedules> schedules);

// A schedule link: its guided-input step when "A|" and the key is among gAssistentKeys, else
// the schedule's window.
void OpenScheduleLink(const QString& caption);

}  // namespace forms
