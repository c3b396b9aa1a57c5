#pragma once

#include "core/TakeoverServices.h"

#include <QString>

#include <cstdint>
#include <vector>

// The Solothurn previous-year takeover: per form, which values of the old sheets become
// values of the new ones (the same field or a moved one), every sheet of the form stored for
// the new return, and the date of the takeover stamped at the end.
namespace canton::so {

// A value of a page: its kind ('A' text, 'N' numeric, 'R' computed), page (0 = A) and index.
struct SoTakeoverField {
  char kind = 'A';
  int page = 0;
  int index = 0;
};

// A new field and the old field whose value it receives.
struct SoTakeoverCopy {
  SoTakeoverField to;
  SoTakeoverField from;
};

// One form of the takeover: its sheets, page mask and form code, the code its failures are
// shown with, whether its old sheets are read without asking whether they were captured,
// and the values it carries.
struct SoTakeoverForm {
  std::vector<QString> sheets;
  QString pages;
  QString formCode;
  QString label;
  bool readAlways = false;
  std::vector<SoTakeoverCopy> copies;
};

// The forms the takeover carries, by the group of the window's list; BUA gives two (BU, then
// BK). Empty for a group the layer does not carry.
std::vector<const SoTakeoverForm*> soTakeoverForms(const QString& group);

class SoTakeover {
 public:
  SoTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId);

  // Walks the ticked rows of the form list; false when a form or the walk failed. The stamp
  // is written when the window reports success and the walk did not fail.
  bool run();

 private:
  // Carries one form sheet by sheet; a failure is shown with the form's code and ends it.
  void carry(const SoTakeoverForm& form);
  void stamp();

  core::TakeoverServices& services_;
  const std::int32_t oldId_;
  const std::int32_t newId_;
  bool complete_ = true;
};

}  // namespace canton::so
