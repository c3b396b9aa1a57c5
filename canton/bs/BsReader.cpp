// The Basel-Stadt reader: loads a form's stored values, then writes the print place and date
// into the signature cell while a page prints and switches the link flags of a new page on;
// a flag the user switched off ("0") stays off. A code the table does not hold goes to the
// federal reader.
#include "canton/bs/BsCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"

#include <QHash>

#include <functional>
#include <vector>

namespace canton::bs {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// Where the print place and date go: the joined line, the place alone or the date alone.
enum class Cell { Joined, Place, Date };

struct Fill {
  int page;
  int index;
  Cell cell;
};

// Hidden values of a page that become "1" when blank, from a program year on (0: always).
struct Defaults {
  int page;
  const char* indices;
  int fromYear = 0;
};

struct ReadStep {
  std::vector<Fill> fills;
  std::vector<Defaults> defaults;
  bool defaultsFirst = false;
  // What the step does after both halves.
  std::function<void(ValueArrays&)> then = {};
};

// The income statement's rows take the amounts its schedule left in the hidden values,
// empty ones included.
void copyScheduleRows(ValueArrays& form) {
  for (int i = 0; i < 7; ++i) {
    form.VN(kA, 22 + i) = form.VD(kA, 8 + i);
    form.VN(kA, 33 + i) = form.VD(kA, 15 + i);
    form.VN(kA, 44 + i) = form.VD(kA, 22 + i);
  }
}

// The main return's day count of a year.
void dayCount(ValueArrays& form) {
  if (core::isBlank(form.VD(kB, 152))) form.VD(kB, 152) = QStringLiteral("360");
}

const QHash<QString, ReadStep>& steps() {
  static const QHash<QString, ReadStep> table = [] {
    const ReadStep questionnaire{{{kA, 28, Cell::Joined}, {kD, 17, Cell::Joined}}, {{kA, "0 1"}, {kB, "1 2"}}};
    const ReadStep incomeStatement{{{kA, 61, Cell::Date}}, {{kA, "0-3"}}, false, copyScheduleRows};
    const ReadStep debts{{{kB, 34, Cell::Date}}, {{kA, "0 1"}}};
    return QHash<QString, ReadStep>{
        {"GH",
         {{{kA, 28, Cell::Joined}, {kD, 38, Cell::Joined}},
          {{kA, "0 1"},
           {kB, "1-4 27 47 49 52 53 101 103 105-121 150 151"},
           {kC, "0-5 21-29 39 45 127 128 130 150"},
           {kD, "1 2"}},
          false,
          dayCount}},
        {"GG", questionnaire},
        {"GP", questionnaire},
        {"AB", {{}, {{kA, "0 1"}, {kB, "0 1 3 4"}, {kC, "1 3-7"}, {kD, "1"}}}},
        {"AN", {{{kB, 23, Cell::Date}}, {{kA, "0 3"}}, true}},
        {"AE", incomeStatement},
        {"AV", incomeStatement},
        {"BL", {{{kA, 24, Cell::Joined}}, {{kA, "0-2"}, {kA, "3-14", 2010}}}},
        {"WJ", {{{kB, 56, Cell::Date}}, {{kA, "0-2"}, {kB, "1 2"}}}},
        {"GL", {{{kA, 15, Cell::Place}}, {{kA, "0-6"}}}},
        {"GW", {{{kA, 39, Cell::Place}}, {{kA, "0 1"}}}},
        {"BS", {{{kA, 6, Cell::Joined}}, {{kA, "0 1"}}}},
        {"AW", {{{kB, 22, Cell::Date}}, {{kA, "0-4 6 7"}, {kA, "5 8", 2013}}}},
        {"SJ", debts},
        {"SS", debts},
        {"HV", {{{kA, 13, Cell::Date}}, {{kA, "0-13"}}}},
        {"HS", {{{kA, 39, Cell::Date}}, {{kA, "0 1"}}}},
        {"VA", {{{kA, 25, Cell::Date}}, {{kA, "0 1"}, {kB, "0"}}, true}},
        {"VF", {{}, {{kA, "0-2 4 6 7"}, {kA, "5 8", 2013}}}},
        {"VV", {{{kB, 86, Cell::Date}}, {{kA, "0-5"}}, true}},
        {"VJ",
         {{{kA, 28, Cell::Joined}, {kD, 31, Cell::Joined}},
          {{kA, "0 1"}, {kB, "0-8 31-51"}, {kC, "0-14 20-23 31 32"}}}},
        {"FR", {{{kA, 20, Cell::Date}}, {{kA, "0 1"}}, true}},
        {"LQ", {{{kB, 0, Cell::Date}}, {{kA, "0 1"}}, true}},
    };
  }();
  return table;
}

void fill(const std::vector<Fill>& fills, ValueArrays& form) {
  for (const Fill& f : fills) {
    QString& cell = form.VA(f.page, f.index);
    switch (f.cell) {
      case Cell::Joined: PrintPlaceAndDate(cell); break;
      case Cell::Place: PrintPlace(cell); break;
      case Cell::Date: PrintDate(cell); break;
    }
  }
}

void switchOn(const std::vector<Defaults>& defaults, ValueArrays& form) {
  const int year = core::gProjekt().Year();
  for (const Defaults& d : defaults)
    if (year >= d.fromYear)
      for (const int i : ExpandIndices(d.indices)) SwitchOnBlank(form.VD, d.page, i, i);
}

void run(const ReadStep& step, ValueArrays& form) {
  if (step.defaultsFirst) switchOn(step.defaults, form);
  fill(step.fills, form);
  if (!step.defaultsFirst) switchOn(step.defaults, form);
  if (step.then) step.then(form);
}

}  // namespace

void BsCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) {
    LesenHauptformular();
    return;
  }
  if (IsOneOf(code, {"HJ", "WG"})) {
    LesenFormHJ();
    return;
  }
  const auto found = steps().constFind(code);
  if (found == steps().constEnd()) {
    core::federalForms().ReadFederalForm(code);
    return;
  }
  run(*found, core::valueStore().pages);
}

void BsCantonLayer::LesenHauptformular() { run(steps().value(QStringLiteral("GH")), core::valueStore().mainForm); }

}  // namespace canton::bs
