#pragma once

#include "core/TakeoverServices.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Lucerne previous-year takeover: per form, which values of the old pages become values of
// the new ones (the same field or a moved one), every page of the form stored for the new
// return, the form's schedules carried with their column masks, and the date of the takeover
// stamped at the end.
namespace canton::lu {

// A value of a page: its kind ('A' text, 'N' numeric, 'R' computed, 'D' hidden), page (0 = A)
// and index.
struct LuTakeoverField {
  char kind = 'A';
  int page = 0;
  int index = 0;
};

// A new field and the old field whose value it receives.
struct LuTakeoverCopy {
  LuTakeoverField to;
  LuTakeoverField from;
};

// A schedule carried after the pages are stored: its key, the column mask ("1" empties a
// column, "" takes the content unchanged) and the key the old year stored it under ("" the
// same).
struct LuTakeoverSchedule {
  QString key;
  QString mask;
  QString oldKey;
};

// How the old sheets of a form are read: always, only when the old return holds a state for
// the sheet, or not at all (the pages are stored empty).
enum class LuOldRead { Always, WithData, Never };

// One form of the takeover: its sheets, page mask and form code (also the label its failures
// are shown with), how the old sheets are read, the values and schedules it carries, and
// whether its failures end the whole takeover instead of the form alone.
struct LuTakeoverForm {
  std::vector<QString> sheets;
  QString pages;
  QString formCode;
  LuOldRead read = LuOldRead::Always;
  std::vector<LuTakeoverCopy> copies;
  std::vector<LuTakeoverSchedule> schedules;
  bool failureEndsTakeover = false;
};

// The form the takeover carries for a group of the window's list; none for a group the layer
// leaves to the federal takeover and for ABA, which carries nothing. The D3 schedule's old key
// depends on the build's tax year, read when asked.
std::optional<LuTakeoverForm> luTakeoverForm(const QString& group);
// True for a group that the layer takes itself (a form of the table, or ABA).
bool luTakesGroup(const QString& group);

class LuTakeover {
 public:
  LuTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId);

  // Walks the ticked rows of the form list; false when a form or the walk failed. The stamp is
  // written when the window reports success and the walk did not fail.
  bool run();

 private:
  void carry(const LuTakeoverForm& form);
  void stamp();

  core::TakeoverServices& services_;
  const std::int32_t oldId_;
  const std::int32_t newId_;
  bool complete_ = true;
};

}  // namespace canton::lu
