#pragma once

#include "canton/common/SheetValues.h"
#include "canton/so/SoCalcInputs.h"
#include "core/Currency.h"
#include "core/ValueArrays.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The open sheet of a Solothurn form routine: its value arrays addressed by page and index,
// the sheet's group, and what the routines read besides (master data, hand-over records of
// other sheets, the main return's profit).
namespace canton::so {

struct SoSheetInputs : SoCalcInputs {
  QString group;           // the open sheet's group ("E30", "E51", "WK0")
  QString formCode;        // its form code ("E3")
  QString place;           // the default place of empty place fields
  QString mainProfit;      // the main return's profit and its profit for the federal tax
  QString mainProfitDBSt;
  bool pageB = false;      // page B is the open page
  bool inGrid = false;     // the page is shown in the supplementary-sheet grid
  std::function<void()> rebuildGrid;  // rebuilds the open page's grid definition
  std::function<void()> markPageChanged;  // the open page has unsaved changes
  std::function<QString()> nameVorname;  // the taxpayer's name and first name
  std::function<QString()> street;       // the taxpayer's street line
  const core::ValueArrays* mainForm = nullptr;  // the main return's arrays
  bool verein = false;     // the return is an association's
  bool kapital = false;    // the return is a company's
  QHash<QString, int>* choices = nullptr;  // the choices the sheets keep for the open return
};

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

class SoSheet : public SheetValues {
 public:
  SoSheet(core::ValueArrays& arrays, const SoSheetInputs& in) : SheetValues(arrays, in.group + in.formCode), in_(in) {}

  // A link flag is set while its number is not 0.
  bool linked(int page, int i) { return fields().numAt(page, 'D', i) != core::Currency(); }

  // The exact sum of numeric fields, unrounded.
  core::Currency total(int page, std::initializer_list<int> indexes);

  // Text field i and i + 1 of page A take the business year.
  void GJahrEintragen(int i);
  // An empty text field takes the default place (never with the date).
  void FillPlaceDate(int page, int i);

  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  QString item(const QString& group, int page, int n) const { return in_.item(group, page, n); }
  core::Currency itemAmount(const QString& group, int page, int n) const;
  const SoSheetInputs& in() const { return in_; }
  // The open sheet is the first of its series (its group's third character is "0").
  bool firstSheet() const { return in_.group.size() >= 3 && in_.group.at(2) == QLatin1Char('0'); }
  // The group of sheet k of the series ("E3" and 1 give "E31").
  QString sheetGroup(int k) const { return in_.group.left(2) + QString::number(k); }

 private:
  const SoSheetInputs& in_;
};

// An exact amount as text, "" for 0 (a plain sum or difference of fields).
QString plain(core::Currency amount);
// The absolute value.
core::Currency absolute(core::Currency amount);
// The amount of a text as the routines read it: 0 for a text that is no number.
core::Currency amountIn(const QString& text);

// Runs a routine on a copy of the sheet's arrays and stores the copy at its end, so that an
// error (an amount too large, a division by 0) leaves the sheet as it was.
void runOnCopy(core::ValueArrays& arrays, const SoSheetInputs& in, const std::function<void(SoSheet&)>& routine);

}  // namespace canton::so
