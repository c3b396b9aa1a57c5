// The Obwalden reader: loads a form's stored values, then switches the empty link flags of a
// new page on, sets the business year's days to 360 where none are stored and, while a page
// prints, writes its place-and-date line. On the associations' page 2 a computed field whose
// entered value agrees with its default starts linked. A form no step names is read by the
// federal reader.
#include "canton/ow/OwCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

#include <QHash>

#include <vector>

namespace canton::ow {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
// The hidden value of page B that keeps the days of the business year.
constexpr int kDays = 152;

// One action of a read step on a page: hidden values that become "1" when empty, the days
// that become "360" when empty, the switches of the associations' computed fields, the
// place-and-date line into one text value.
struct Action {
  enum Kind { Empty, Days, AgreeingDefaults, PlaceDate } kind;
  int page;
  const char* indices;
};

using Step = std::vector<Action>;

const QHash<QString, Step>& steps() {
  static const QHash<QString, Step> table = {
      {"GH",
       {{Action::Empty, kA, "0 1"},
        {Action::Empty, kB, "0-4"},
        {Action::Empty, kC, "0-5 12-19 21-28"},
        {Action::Empty, kD, "0-9"},
        {Action::Days, kB, ""},
        {Action::PlaceDate, kD, "10"}}},
      {"VJ",
       {{Action::Empty, kA, "0-2"},
        {Action::Empty, kB, "1-5 150 151"},
        {Action::Days, kB, ""},
        {Action::AgreeingDefaults, kB, ""},
        {Action::Empty, kC, "1-7"},
        {Action::Empty, kD, "0-9"},
        {Action::PlaceDate, kD, "16"}}},
      {"BT", {{Action::Empty, kA, "0 1"}, {Action::PlaceDate, kD, "15"}}},
      {"WJ", {{Action::Empty, kA, "0 1"}, {Action::PlaceDate, kB, "82"}}},
      {"FR", {{Action::Empty, kA, "0 1"}, {Action::PlaceDate, kA, "14"}}},
      {"BL", {{Action::Empty, kA, "0-2"}, {Action::PlaceDate, kA, "70"}}},
      {"SR", {{Action::Empty, kA, "0-2 21-29"}, {Action::PlaceDate, kA, "6"}}},
  };
  return table;
}

// For i = 0, 2 … 44: hidden value i + 10 becomes "1" when blank and the numeric values i and
// i + 1 (the computed default and the entered value) agree.
void switchOnAgreeingDefaults(ValueArrays& arrays, int page) {
  for (int i = 0; i <= 44; i += 2) {
    QString& flag = arrays.VD(page, i + 10);
    if (core::isBlank(flag) && arrays.VN(page, i).trimmed() == arrays.VN(page, i + 1).trimmed()) flag = QStringLiteral("1");
  }
}

void run(const Step& step, ValueArrays& arrays) {
  for (const Action& action : step) {
    switch (action.kind) {
      case Action::Empty:
        for (const int i : ExpandIndices(action.indices)) SwitchOnEmpty(arrays.VD, action.page, i, i);
        break;
      case Action::Days:
        if (arrays.VD(action.page, kDays).isEmpty()) arrays.VD(action.page, kDays) = QStringLiteral("360");
        break;
      case Action::AgreeingDefaults: switchOnAgreeingDefaults(arrays, action.page); break;
      case Action::PlaceDate:
        for (const int i : ExpandIndices(action.indices)) PrintPlaceAndDate(arrays.VA(action.page, i));
        break;
    }
  }
}

}  // namespace

void OwCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("VK")) OptionDefaultEins();
  else if (code == QLatin1String("BC")) LesenFormMM();
  else if (const auto found = steps().constFind(code); found != steps().constEnd()) run(*found, core::valueStore().pages);
  else core::federalForms().ReadFederalForm(code);
}

void OwCantonLayer::LesenHauptformular() { run(steps().value(QStringLiteral("GH")), core::valueStore().mainForm); }

}  // namespace canton::ow
