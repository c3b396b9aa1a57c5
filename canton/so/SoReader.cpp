// The Solothurn reader: loads a form's stored values, then switches the link flags and option
// states of a new page on, writes the place-and-date line of the signature field while a page
// prints and shows the return's running number on the main forms.
#include "canton/so/SoCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

#include <QHash>

#include <vector>

namespace canton::so {
namespace {

using core::ValueArrays;

// One action of a read step on a page (0 to 3 for A to D): hidden values that become "1"
// when exactly empty, or when blank; the place-and-date line into a text value; the running
// number into a text value.
struct Action {
  enum Kind { Empty, Blank, PlaceDate, LaufNr } kind;
  int page;
  const char* indices;
};

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using Step = std::vector<Action>;

const QHash<QString, Step>& steps() {
  static const QHash<QString, Step> table = {
      {"GH",
       {{Action::LaufNr, kA, "69"},
        {Action::PlaceDate, kD, "23"},
        {Action::Blank, kA, "100 135"},
        {Action::Blank, kB, "1 3 4 7 13 15-18 24 26 28 150 152 154"},
        {Action::Blank, kC, "6 8-10 12-15 18 34 37-42 150 152"},
        {Action::Blank, kD, "1-3"}}},
      {"VJ",
       {{Action::PlaceDate, kD, "12"},
        {Action::Blank, kA, "100 135"},
        {Action::Blank, kB, "1-9 150 154"},
        {Action::Blank, kC, "1-9 12-14 150"},
        {Action::Blank, kD, "1"},
        {Action::LaufNr, kA, "70"}}},
      {"E0", {{Action::Empty, kA, "0"}, {Action::PlaceDate, kB, "2"}, {Action::Empty, kB, "0"}}},
      {"K1", {{Action::Empty, kA, "0"}, {Action::PlaceDate, kB, "33"}}},
      {"E2", {{Action::Empty, kA, "0"}, {Action::PlaceDate, kB, "0"}, {Action::Empty, kB, "0"}}},
      {"E3",
       {{Action::Empty, kA, "0"},
        {Action::PlaceDate, kA, "2"},
        {Action::Empty, kB, "0"},
        {Action::PlaceDate, kB, "110"},
        {Action::Blank, kB, "100-103"}}},
      {"E4", {{Action::PlaceDate, kA, "2"}, {Action::Empty, kA, "0 1"}}},
      {"E5", {{Action::Empty, kA, "0"}, {Action::PlaceDate, kB, "20"}, {Action::Empty, kB, "0-5"}}},
      {"SA", {{Action::Empty, kA, "0"}, {Action::PlaceDate, kB, "11"}, {Action::Empty, kB, "1-4"}}},
      {"GL", {{Action::Empty, kA, "0"}, {Action::Empty, kB, "0"}, {Action::PlaceDate, kA, "0"}}},
      {"NG", {{Action::Empty, kA, "0-10"}, {Action::PlaceDate, kA, "8"}}},
      {"HI", {{Action::Empty, kA, "0 1"}, {Action::PlaceDate, kA, "4"}}},
      {"KK",
       {{Action::Empty, kA, "0"},
        {Action::Empty, kB, "1"},
        {Action::Empty, kC, "1-3"},
        {Action::Empty, kD, "1 2"},
        {Action::PlaceDate, kD, "7"}}},
      {"WK", {{Action::Blank, kA, "0 1"}, {Action::Blank, kB, "1 2"}, {Action::PlaceDate, kB, "120"}}},
      {"BC", {{Action::Empty, kA, "1"}, {Action::PlaceDate, kA, "9"}}},
      {"BV", {{Action::Empty, kA, "0"}, {Action::PlaceDate, kA, "11"}}},
  };
  return table;
}

void run(const Step& step, ValueArrays& arrays) {
  for (const Action& action : step) {
    for (const int i : ExpandIndices(action.indices)) {
      switch (action.kind) {
        case Action::Empty:
          if (arrays.VD(action.page, i).isEmpty()) arrays.VD(action.page, i) = QStringLiteral("1");
          break;
        case Action::Blank: SwitchOnBlank(arrays.VD, action.page, i, i); break;
        case Action::PlaceDate: PrintPlaceAndDate(arrays.VA(action.page, i)); break;
        case Action::LaufNr: CopyMasterValue("LaufNr", arrays.VA(action.page, i)); break;
      }
    }
  }
}

}  // namespace

void SoCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) {
    LesenHauptformular();
    return;
  }
  if (code == QLatin1String("BU")) {
    LesenFormBU();
    return;
  }
  const auto found = steps().constFind(code);
  if (found == steps().constEnd()) {
    core::federalForms().ReadFederalForm(code);
    return;
  }
  run(*found, core::valueStore().pages);
}

void SoCantonLayer::LesenHauptformular() {
  mainProfitDBSt_.clear();
  reportedIban_.reset();
  run(steps().value(QStringLiteral("GH")), core::valueStore().mainForm);
}

}  // namespace canton::so
