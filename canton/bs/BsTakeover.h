#pragma once

#include "core/TakeoverServices.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Basel-Stadt previous-year takeover: per form of the window's list, the sheets it
// stores for the new return, the old values it carries (the same cell, a moved one or the
// whole-number part of a sum), the values it sets, and the schedules it carries with their
// column masks and maps; the date of the takeover stamped at the end.
namespace canton::bs {

// A value of a page: its kind ('A' text, 'N' numeric, 'R' computed, 'D' hidden), page (0 = A)
// and index.
struct BsTakeoverField {
  char kind = 'A';
  int page = 0;
  int index = 0;
};

// A new value and the old values it receives: one value as it stands, or the whole-number
// part of the sum of several ("" for 0).
struct BsTakeoverCopy {
  BsTakeoverField to;
  std::vector<BsTakeoverField> from;
};

// A new value set to a fixed text on every sheet.
struct BsTakeoverSet {
  BsTakeoverField to;
  QString value;
};

// A schedule carried after the sheets: its key, the column mask ("1" empties a column) and
// the column map ("" keeps every column where it is).
struct BsTakeoverSchedule {
  QString key;
  QString mask;
  QString map;
};

// One form: its sheets (all stored, a missing old one empty), page mask, form code (also
// the label of its failures), and what it carries.
struct BsTakeoverForm {
  std::vector<QString> sheets;
  QString pages;
  QString formCode;
  std::vector<BsTakeoverCopy> copies;
  std::vector<BsTakeoverSet> sets;
  std::vector<BsTakeoverSchedule> schedules;
};

// The form of a key of the window's list; none for a key the federal takeover carries. The
// debts lists keep their amounts when `debtsKept` (the window's "Schuldbetrag übernehmen").
std::optional<BsTakeoverForm> bsTakeoverForm(const QString& key, bool debtsKept);

class BsTakeover {
 public:
  BsTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId);

  // Walks the ticked rows of the form list; false when a form, a schedule or the walk failed.
  // The stamp is written when the window reports success and the walk did not fail.
  bool run();

 private:
  void carry(const BsTakeoverForm& form);
  void carrySchedule(const BsTakeoverForm& form, const BsTakeoverSchedule& schedule);
  void stamp();

  core::TakeoverServices& services_;
  const std::int32_t oldId_;
  const std::int32_t newId_;
  bool complete_ = true;
};

}  // namespace canton::bs
