// The Ticino reader: loads a form's stored values, then runs the form's read step: the empty
// link flags of a new page are switched on (on Q, Allegati 3, 4, 8 and 9 also the ones holding
// blanks), the print place and date go into the signature field while a page prints, and the
// three returns show the client's register number from the master data. A form no step names
// is read by the federal reader.
#include "canton/ti/TiCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

#include <QHash>

#include <vector>

namespace canton::ti {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// One action of a read step on a page: hidden values that become "1" when empty, or when
// blank; the place-and-date line into a text value; the register number into a text value.
struct Action {
  enum Kind { Empty, Blank, PlaceDate, RegisterNumber } kind;
  int page;
  const char* indices;
};

using Step = std::vector<Action>;

const QHash<QString, Step>& steps() {
  static const QHash<QString, Step> table = {
      {"GH",
       {{Action::PlaceDate, kD, "21"},
        {Action::Empty, kA, "0 1"},
        {Action::Empty, kB, "0-33"},
        {Action::Empty, kC, "1-27"},
        {Action::Empty, kD, "0-9"},
        {Action::RegisterNumber, kA, "11"}}},
      {"GM",
       {{Action::PlaceDate, kD, "21"},
        {Action::Empty, kA, "0 1"},
        {Action::Empty, kB, "1-6"},
        {Action::Empty, kC, "1-9"},
        {Action::Empty, kD, "2"},
        {Action::RegisterNumber, kA, "11"}}},
      {"VJ",
       {{Action::Empty, kA, "0 1"},
        {Action::Empty, kB, "0-23"},
        {Action::Empty, kC, "0-24"},
        {Action::Empty, kD, "0-9"},
        {Action::PlaceDate, kD, "14"},
        {Action::RegisterNumber, kA, "11"}}},
      {"CO",
       {{Action::PlaceDate, kD, "17"},
        {Action::Blank, kA, "0 1"},
        {Action::Blank, kB, "1 2"},
        {Action::Blank, kC, "1"},
        {Action::Blank, kD, "1-3"}}},
      {"WJ",
       {{Action::PlaceDate, kA, "40"},
        {Action::Empty, kA, "0"},
        {Action::PlaceDate, kB, "42"},
        {Action::Empty, kB, "0"}}},
      {"AM",
       {{Action::Blank, kA, "0 1"},
        {Action::PlaceDate, kA, "4"},
        {Action::Blank, kB, "0"},
        {Action::PlaceDate, kB, "6"}}},
      {"B2",
       {{Action::PlaceDate, kA, "12"},
        {Action::Empty, kA, "0-5"},
        {Action::PlaceDate, kB, "70"},
        {Action::Empty, kB, "0"}}},
      {"SA", {{Action::Blank, kA, "0-5"}, {Action::Blank, kB, "0-9"}, {Action::PlaceDate, kB, "5"}}},
      {"DS", {{Action::Blank, kA, "0"}, {Action::PlaceDate, kA, "48"}}},
      {"BL", {{Action::PlaceDate, kA, "49"}, {Action::Empty, kA, "0-23"}}},
  };
  return table;
}

void run(const Step& step, ValueArrays& arrays) {
  for (const Action& action : step) {
    for (const int i : ExpandIndices(action.indices)) {
      switch (action.kind) {
        case Action::Empty: SwitchOnEmpty(arrays.VD, action.page, i, i); break;
        case Action::Blank: SwitchOnBlank(arrays.VD, action.page, i, i); break;
        case Action::PlaceDate: PrintPlaceAndDate(arrays.VA(action.page, i)); break;
        case Action::RegisterNumber: CopyMasterValue("PID", arrays.VA(action.page, i)); break;
      }
    }
  }
}

}  // namespace

void TiCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (const auto found = steps().constFind(code); found != steps().constEnd()) run(*found, core::valueStore().pages);
  else core::federalForms().ReadFederalForm(code);
}

void TiCantonLayer::LesenHauptformular() { run(steps().value(QStringLiteral("GH")), core::valueStore().mainForm); }

}  // namespace canton::ti
