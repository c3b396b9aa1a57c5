// The Schaffhausen reader: loads a form's stored values, then switches the link flags of a new
// page on (only where a flag is empty, or where marked blank as well), sets the days basis of
// the main return and, while a page prints, writes its place-and-date line. The sheets of the
// participations, capital gains and debts take the shared read steps; a form no step names is
// read by the federal reader.
#include "canton/sh/ShCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

#include <QHash>

#include <vector>

namespace canton::sh {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// One action of a read step on a page: hidden values that become "1" when empty, or when
// blank; the place-and-date line into a text value.
struct Action {
  enum Kind { Empty, Blank, PlaceDate } kind;
  int page;
  const char* indices;
};

using Step = std::vector<Action>;

const QHash<QString, Step>& steps() {
  static const QHash<QString, Step> table = {
      {"GH",
       {{Action::PlaceDate, kA, "32"},
        {Action::PlaceDate, kD, "13"},
        {Action::Empty, kA, "0-3"},
        {Action::Blank, kB, "50-53 100-102 41 60 63 65 42 61 18-35 43-47"},
        {Action::Blank, kC, "1 11 12 54 55"},
        {Action::Empty, kC, "32-50"},
        {Action::Empty, kD, "0-8"}}},
      {"VJ",
       {{Action::Empty, kA, "0-2"},
        {Action::PlaceDate, kA, "22"},
        {Action::PlaceDate, kD, "16"},
        {Action::Blank, kB, "11 13 15-21"},
        {Action::Blank, kC, "22"},
        {Action::Empty, kC, "1+2*11 14 16 18"},
        {Action::Empty, kD, "0-8"}}},
      {"MV", {{Action::Empty, kA, "0-7"}}},
      {"SS", {{Action::Empty, kA, "0-11"}}},
      {"BL", {{Action::PlaceDate, kA, "34"}, {Action::Empty, kA, "0-14"}}},
      {"BC", {{Action::Empty, kA, "0"}, {Action::PlaceDate, kA, "15"}}},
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
      }
    }
  }
}

}  // namespace

void ShCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (IsOneOf(code, {"AA", "AR", "WJ"})) OptionDefaultEins();
  else if (code == QLatin1String("AB")) LesenFormAB();
  else if (code == QLatin1String("KB")) OptionDefaultsSetzen();
  else if (code == QLatin1String("SJ")) LesenFormSJ();
  else if (const auto found = steps().constFind(code); found != steps().constEnd()) run(*found, core::valueStore().pages);
  else core::federalForms().ReadFederalForm(code);
}

// The days basis of the main return's yearly figures starts at 360.
void ShCantonLayer::LesenHauptformular() {
  ValueArrays& main = core::valueStore().mainForm;
  run(steps().value(QStringLiteral("GH")), main);
  if (core::isBlank(main.VD(kB, 150))) main.VD(kB, 150) = QStringLiteral("360");
}

}  // namespace canton::sh
