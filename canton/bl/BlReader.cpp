// The Basel-Landschaft reader: loads a form's stored values, then switches the empty link
// flags of a new page on (the extension request's first flag also when it holds blanks) and,
// while a page prints, writes its place-and-date line. A form no step names is read by the
// federal reader.
#include "canton/bl/BlCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

#include <QHash>

#include <vector>

namespace canton::bl {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// One action of a read step on a page: hidden values that become "1" when empty, or when
// blank; the place-and-date line into one text value, or the print date alone.
struct Action {
  enum Kind { Empty, Blank, PlaceDate, Date } kind;
  int page;
  const char* indices;
};

using Step = std::vector<Action>;

const QHash<QString, Step>& steps() {
  static const QHash<QString, Step> table = {
      {"GH",
       {{Action::Empty, kA, "0-2 101 102"},
        {Action::Empty, kB, "0-36"},
        {Action::Empty, kC, "0-24"},
        {Action::Empty, kD, "0-10"},
        {Action::PlaceDate, kD, "15"}}},
      {"VJ",
       {{Action::Empty, kA, "0 1 101 102"},
        {Action::Empty, kB, "0-24"},
        {Action::Empty, kC, "0-10"},
        {Action::Empty, kD, "0-10"},
        {Action::PlaceDate, kD, "17"}}},
      {"E1", {{Action::Empty, kA, "0-8"}}},
      {"V1", {{Action::Empty, kA, "0-8"}}},
      // Flag 1 of EB 02 is left as it is.
      {"E2", {{Action::Empty, kA, "0 2-9"}}},
      {"V2", {{Action::Empty, kA, "0 2-9"}}},
      {"E6", {{Action::Empty, kA, "0-5"}, {Action::Empty, kB, "0 1 3"}}},
      {"WJ", {{Action::Empty, kA, "0 1"}, {Action::Empty, kB, "0 1"}}},
      {"SA", {{Action::Empty, kA, "0-2"}, {Action::Empty, kB, "1-9"}, {Action::PlaceDate, kB, "42"}}},
      {"BE", {{Action::Empty, kA, "0-3"}, {Action::Empty, kB, "1-4"}}},
      {"BL", {{Action::Empty, kA, "0"}, {Action::Empty, kB, "0-25"}}},
      {"SR", {{Action::Empty, kA, "0-6"}}},
      {"FR", {{Action::Blank, kA, "0"}, {Action::Date, kA, "23"}}},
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
        case Action::Date: PrintDate(arrays.VA(action.page, i)); break;
      }
    }
  }
}

}  // namespace

void BlCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (IsOneOf(code, {"E3", "EE", "E4", "V4", "VV"})) OptionDefaultEins();
  else if (const auto found = steps().constFind(code); found != steps().constEnd()) run(*found, core::valueStore().pages);
  else core::federalForms().ReadFederalForm(code);
}

void BlCantonLayer::LesenHauptformular() { run(steps().value(QStringLiteral("GH")), core::valueStore().mainForm); }

}  // namespace canton::bl
