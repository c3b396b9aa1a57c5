// The Zurich reader: loads a form's stored values, then switches the link flags of a new page
// on (a flag the user switched off, "0", stays off), writes the place-and-date line while a
// page prints and lets page C of DA-2 follow its page B. The main return also switches on the
// lines whose two columns agree. A code the table does not hold goes to the federal reader.
#include "canton/zh/ZhCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace canton::zh {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// One action of a read step on a page: hidden values that become "1" when empty, or when
// blank, from a tax year on (after `afterYear`; 0: always); the place-and-date line, or the
// place or the date alone, into a text value.
struct Action {
  enum Kind { Empty, Blank, PlaceDate, Place, Date } kind;
  int page;
  const char* indices;
  int afterYear = 0;
};

struct ReadStep {
  std::vector<Action> actions;
  // What the step does after its actions.
  std::function<void(ValueArrays&)> then = {};
};

// The allocation's two day counts start at "0".
void allocationDays(ValueArrays& form) {
  for (const int i : {150, 151})
    if (form.VD(kC, i).isEmpty()) form.VD(kC, i) = QStringLiteral("0");
}

// Page C of DA-2 repeats page B; its last three amounts follow only while page B is shown.
void mirrorPageB(ValueArrays& form) {
  for (int i = 0; i <= 203; ++i) form.VA(kC, i) = form.VA(kB, i);
  const int lastAmount = core::gTaxForm().curPage == QLatin1String("B") ? 172 : 169;
  for (int i = 0; i <= lastAmount; ++i) form.VN(kC, i) = form.VN(kB, i);
}

const QHash<QString, ReadStep>& steps() {
  static const QHash<QString, ReadStep> table = {
      {"SA",
       {{{Action::Empty, kA, "0"}, {Action::Empty, kB, "60"}, {Action::Empty, kC, "0 1 40 43 46"}, {Action::Empty, kC, "2", 2007}},
        allocationDays}},
      {"D2", {{{Action::Empty, kA, "0-2"}, {Action::PlaceDate, kA, "27"}}, mirrorPageB}},
      {"D3", {{{Action::PlaceDate, kA, "26"}, {Action::Blank, kA, "0-3"}, {Action::Blank, kB, "1"}}}},
      {"VJ",
       {{{Action::Empty, kA, "0-3"},
         {Action::Empty, kB, "52 53"},
         {Action::Empty, kC, "46"},
         {Action::Blank, kB, "0-24"},
         {Action::Blank, kB, "28 29", 2009},
         {Action::Blank, kC, "7 8 26-29 32", 2009},
         {Action::PlaceDate, kD, "24"}}}},
      // The supplementary sheet to DA-2 of the federal catalogue has an empty step: nothing,
      // and the federal reader is not asked.
      {"E2", {}},
      {"HJ", {{{Action::Empty, kA, "0"}, {Action::PlaceDate, kA, "140"}}}},
      {"EA", {{{Action::Empty, kA, "0"}, {Action::Empty, kB, "100 1-3"}, {Action::PlaceDate, kB, "0"}}}},
      {"AE", {{{Action::Empty, kA, "0 1 100"}, {Action::PlaceDate, kA, "4"}}}},
      {"AI", {{{Action::Empty, kA, "0 1"}, {Action::Empty, kB, "0 1"}, {Action::PlaceDate, kB, "32"}}}},
      {"BJ", {{{Action::Empty, kA, "0 1"}, {Action::PlaceDate, kB, "3"}}}},
      {"BE", {{{Action::Empty, kA, "0-4"}, {Action::PlaceDate, kA, "28"}}}},
      {"EJ", {{{Action::Empty, kA, "0-3 100"}, {Action::PlaceDate, kA, "10"}}}},
      {"BS", {{{Action::Empty, kA, "0 1"}, {Action::PlaceDate, kA, "13"}}}},
      {"SL", {{{Action::Empty, kB, "1", 2007}}}},
      {"LA", {{{Action::Place, kA, "30"}, {Action::Date, kA, "31"}}}},
  };
  return table;
}

void run(const ReadStep& step, ValueArrays& form) {
  const int year = core::gProjekt().Year();
  for (const Action& action : step.actions) {
    if (year <= action.afterYear) continue;
    for (const int i : ExpandIndices(action.indices)) {
      switch (action.kind) {
        case Action::Empty: SwitchOnEmpty(form.VD, action.page, i, i); break;
        case Action::Blank: SwitchOnBlank(form.VD, action.page, i, i); break;
        case Action::PlaceDate: PrintPlaceAndDate(form.VA(action.page, i)); break;
        case Action::Place: PrintPlace(form.VA(action.page, i)); break;
        case Action::Date: PrintDate(form.VA(action.page, i)); break;
      }
    }
  }
  if (step.then) step.then(form);
}

// The flag of each line whose two columns hold the same trimmed text, for the lines `first`
// to `last` of the page, the second column `offset` fields on; `blank` tests the flag for
// blank rather than empty.
void agreeingLines(core::ValueArrays& form, int page, int first, int last, int offset, bool blank,
                   std::initializer_list<int> skipped = {}) {
  for (int i = first; i <= last; ++i) {
    if (std::find(skipped.begin(), skipped.end(), i) != skipped.end()) continue;
    QString& flag = form.VD(page, i);
    const bool unset = blank ? core::isBlank(flag) : flag.isEmpty();
    if (unset && form.VN(page, i + offset).trimmed() == form.VN(page, i).trimmed()) flag = QStringLiteral("1");
  }
}

}  // namespace

void ZhCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) {
    LesenHauptformular();
    return;
  }
  if (code == QLatin1String("NA")) {
    LesenFormBU();
    return;
  }
  if (code == QLatin1String("FR")) {
    LesenFormBC();
    return;
  }
  if (code == QLatin1String("VV")) {
    ReadBlankSwitchesAndPlaceDateLine15();
    return;
  }
  const auto found = steps().constFind(code);
  if (found == steps().constEnd()) {
    core::federalForms().ReadFederalForm(code);
    return;
  }
  run(*found, core::valueStore().pages);
}

void ZhCantonLayer::LesenHauptformular() {
  hauptErgebnis_.clear();
  ValueArrays& form = core::valueStore().mainForm;
  core::ValueArray& vd = form.VD;
  SwitchOnEmpty(vd, kA, 0, 2);
  if (core::gProjekt().Year() > 2005) SwitchOnEmpty(vd, kA, 3, 3);
  for (const int i : ExpandIndices("18-20 40-43 52 53 151 152")) SwitchOnEmpty(vd, kB, i, i);
  if (vd(kB, 150).isEmpty()) vd(kB, 150) = QStringLiteral("360");
  agreeingLines(form, kB, 0, 17, 21, true);
  agreeingLines(form, kB, 46, 48, 3, false);
  // Lines 18 and 24 of page C have no comparison: 18 is switched on below, 24 not at all.
  agreeingLines(form, kC, 11, 26, 17, false, {18, 24});
  for (const int i : ExpandIndices("0 1 18 35 45")) SwitchOnEmpty(vd, kC, i, i);
  PrintPlaceAndDate(form.VA(kD, 19));
}

}  // namespace canton::zh
