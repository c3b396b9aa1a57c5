#pragma once

#include "core/TakeoverServices.h"

#include <QString>

#include <cstdint>
#include <vector>

// The Zurich previous-year takeover: per group of the window's list the forms it carries,
// which values of the old sheets become values of the new ones (the same field, a moved one,
// or a date moved a year on), which sheets are read and stored, the schedules carried with
// their column rules, and the date of the takeover stamped at the end.
namespace canton::zh {

// A value of a page: its kind ('A' text, 'N' numeric, 'R' computed, 'D' hidden), page (0 = A)
// and index.
struct ZhTakeoverField {
  char kind = 'A';
  int page = 0;
  int index = 0;
};

// A new field and the old field whose value it receives; a date is moved one year on.
struct ZhTakeoverCopy {
  ZhTakeoverField to;
  ZhTakeoverField from;
  bool nextYear = false;
};

// A schedule carried after the sheets: its key and its column rules ("1" empties a column,
// "D" drops the lines whose cell is filled, "" keeps the cell), column 1 first.
struct ZhTakeoverSchedule {
  QString key;
  QString rules;
};

// Which old sheets are read and which new ones stored: every sheet read and stored; only the
// sheets the old return holds read, every one stored (absent ones empty); only the sheets the
// old return holds read and stored; none read, every one stored empty.
enum class ZhSheets { All, ExistingRead, ExistingOnly, Never };

// One form of the takeover: its sheets, page mask and form code, the label of its failures
// where it is not the form code, which sheets are read and stored, and what it carries.
struct ZhTakeoverForm {
  std::vector<QString> sheets;
  QString pages;
  QString formCode;
  QString label;
  ZhSheets rule = ZhSheets::All;
  std::vector<ZhTakeoverCopy> copies;
  std::vector<ZhTakeoverSchedule> schedules;
};

// The forms carried for a group of the window's list, in order ("DA2" also carries EA, "SAA"
// the six SL sheets); empty for a group the federal takeover carries. BE's further sheets
// are as many as `participationSheets`.
std::vector<ZhTakeoverForm> zhTakeoverForms(const QString& group, int participationSheets);

// The sheets EE0 to EE3 (form code "E1"), which the builds with these sheets carry.
ZhTakeoverForm zhTakeoverFormEE();

class ZhTakeover {
 public:
  ZhTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId);

  // Walks the ticked rows of the form list; false when a form or the walk failed. The stamp
  // is written when the window reports success.
  bool run();
  // Carries one form; a failure is shown with the form's code and ends that form only.
  void carry(const ZhTakeoverForm& form);

 private:
  void carrySheets(const ZhTakeoverForm& form);
  void carrySchedule(const ZhTakeoverForm& form, const ZhTakeoverSchedule& schedule);
  void stamp();

  core::TakeoverServices& services_;
  const std::int32_t oldId_;
  const std::int32_t newId_;
  bool complete_ = true;
};

// The takeover of the sheets EE0 to EE3 with the window's services.
void UebernahmeFormEE(std::int32_t oldReturnId, std::int32_t newReturnId);

}  // namespace canton::zh
