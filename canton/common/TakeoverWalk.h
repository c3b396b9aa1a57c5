#pragma once

#include "core/TakeoverServices.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

// The previous-year takeover walk of the builds whose takeover follows one table: the ticked
// rows of the window's form list, for each group the forms of its table row carried sheet by
// sheet (the values its copies name, dates moved on by a year, the "changed" flags of a loss
// table, its schedules with their column rules), every other group handed to the shared
// carry-over of the federal forms, and the takeover's date stamped at the end.
namespace canton {

// A value of a page: its kind ('A' text, 'N' numeric, 'R' computed, 'D' hidden), page (0 = A)
// and index.
struct TakeoverField {
  char kind = 'A';
  int page = 0;
  int index = 0;
};

// A new field and the old field whose value it receives, as the stored text.
struct TakeoverCopy {
  TakeoverField to;
  TakeoverField from;
};

// A new field that gets "0" when the two new fields differ as text, else stays empty.
struct TakeoverDifferenceFlag {
  TakeoverField flag;
  TakeoverField first;
  TakeoverField second;
};

// A schedule carried from the old return with its column rules ("¦"-list, "1" empties a
// column; the rules with the debts when "Schuldbetrag übernehmen" is ticked, if given) and
// its column permutation. "$$$" in the key stands for the sheet's group.
struct TakeoverSchedule {
  QString key;
  QString rules;
  QString rulesWithDebts = {};
  QString permutation = {};
};

// A new field that receives the sum of old fields as a whole number: each rounded to whole
// units first (FnAdd), or the whole part of the exact sum.
struct TakeoverSum {
  TakeoverField to;
  std::vector<TakeoverField> from;
  bool roundEach = true;
};

// A new field that gets a fixed text whatever last year held.
struct TakeoverFixed {
  TakeoverField field;
  QString value = QStringLiteral("1");
};

// How a form's old sheets are read: always; only when the old return has a state for one of
// the sheet's pages (a sheet without one is stored empty); only such sheets, the others
// neither read nor stored; or never (every sheet stored empty).
enum class TakeoverRead { Always, WhenCaptured, OnlyCaptured, Never };

// One form routine: its sheets (groups), page mask and form code, the label its failure is
// shown with (empty: the form code), how it reads, whether the new arrays are emptied before each sheet or once
// before the first, whether its pages are stored, and what it carries.
struct TakeoverForm {
  std::vector<QString> sheets;
  QString pages;
  // The page mask of the first sheet where it has pages the later sheets lack; empty: `pages`.
  QString firstSheetPages = {};
  QString formCode;
  QString label;
  TakeoverRead read = TakeoverRead::Always;
  bool clearEachSheet = true;
  // The old-return arrays are emptied too before each sheet is read.
  bool clearOldArrays = false;
  bool savePages = true;
  std::vector<TakeoverCopy> copies;
  // Copies made only when "Schuldbetrag übernehmen" is ticked (the debt amounts).
  std::vector<TakeoverCopy> debtCopies;
  // Sums made after the copies.
  std::vector<TakeoverSum> sums = {};
  std::vector<TakeoverField> nextYear;
  // New fields with a fixed text, set on every sheet that is read.
  std::vector<TakeoverFixed> fixed = {};
  std::vector<TakeoverDifferenceFlag> differenceFlags;
  std::vector<TakeoverSchedule> schedules;
};

// A form of the table: its sheets, their page mask and the form code, named by the form code
// in the messages.
TakeoverForm takeoverForm(std::vector<QString> sheets, const char* pages, const char* formCode,
                          TakeoverRead read = TakeoverRead::Always);

// A row of the dispatch table: the group of the form list, a routine of the build's own that
// carries the group first (old and new return id; a failure of it is shown with
// `routineLabel`, else the group), and the table's forms in order.
struct TakeoverRow {
  QString group;
  std::vector<TakeoverForm> forms;
  std::function<void(std::int32_t, std::int32_t)> routine = {};
  QString routineLabel = {};
};

// Copies of the same field for index first … last, but those listed.
void takeoverSame(std::vector<TakeoverCopy>& copies, char kind, int page, int first, int last,
                  std::initializer_list<int> except = {});
// New fields `to` … of the kind receive the old ones `from` … of `fromKind`, count of them.
void takeoverMoved(std::vector<TakeoverCopy>& copies, char kind, int page, int to, int from, int count, char fromKind);
// The groups prefix + sheet number, first … last, with `digits` digits ("AA0" … "AA3",
// "S00" … "S05").
std::vector<QString> takeoverSheets(const char* prefix, int first, int last, int digits);

// Stores the page arrays as the new return's pages of the sheet (Speichern_Neu) in one
// transaction of the form-data database, so that a failed save takes back the pages it wrote.
void saveTakeoverSheet(core::TakeoverServices& services, const QString& sheet, const QString& formCode,
                       const QString& pages, std::int32_t newReturnId);

class TakeoverWalk {
 public:
  TakeoverWalk(core::TakeoverServices& services, std::span<const TakeoverRow> table, std::int32_t oldReturnId,
               std::int32_t newReturnId, bool stamp);

  // Walks the ticked rows (the first row of the table with the group; a group without one
  // goes to EG_Formulare); false when a form, a routine or the walk failed, or a failure was
  // noted for the return. With `stamp` the date is written into UEBERNAHME when the window
  // reports success and nothing failed; a failure of the walk is shown with
  // "UebernahmeFormulare".
  bool run();

 private:
  // Carries one form sheet by sheet, each sheet's pages stored in one transaction; a failure
  // is shown with the form's code and ends the form: its remaining sheets are left untouched,
  // and the pages of the failed sheet keep what the new return held.
  void carry(const TakeoverForm& form);
  void carrySheet(const TakeoverForm& form, const QString& sheet, bool first);

  core::TakeoverServices& services_;
  std::span<const TakeoverRow> table_;
  const std::int32_t oldId_;
  const std::int32_t newId_;
  const bool stamp_;
  bool complete_ = true;
};

}  // namespace canton
