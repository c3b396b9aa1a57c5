// The Lucerne reader: loads a form's stored values, then switches the links of a new page on,
// writes the place and date of the signature block while a page prints, and fetches the total
// multiplier for the domicile company's calculation.
#include "canton/lu/LuCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/OrtDatum.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"

#include <QHash>

#include <vector>

namespace canton::lu {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
constexpr int kCritical = 16;

// One action of a read step on a page (0 to 3 for A to D): hidden values that become "1"
// when blank or when exactly empty; the place and date into two text values ("place date"),
// or both joined into one; the pair rule on page B, whose pairs of numeric values from 0 up to
// `last` govern the hidden value `offset` above the pair's first index.
struct Action {
  enum Kind { Blank, Empty, PlaceDate, Joined, Pairs } kind;
  int page;
  const char* indices = "";
  int last = 0;
  int offset = 0;
};

using Step = std::vector<Action>;

const QHash<QString, Step>& steps() {
  static const QHash<QString, Step> table = {
      {"VJ",
       {{Action::PlaceDate, kD, "11 16"},
        {Action::Blank, kA, "0-3"},
        {Action::Blank, kB, "1-3"},
        {Action::Blank, kC, "14-17"},
        {Action::Pairs, kB, "", 10, 10}}},
      {"KG",
       {{Action::PlaceDate, kD, "19 23"},
        {Action::Blank, kA, "0-3"},
        {Action::Pairs, kB, "", 46, 0},
        {Action::Blank, kC, "24-27 42 44 46 48 50"}}},
      {"KL",
       {{Action::PlaceDate, kD, "9 17"},
        {Action::Blank, kA, "0-3"},
        {Action::Blank, kC, "1-3"},
        {Action::Blank, kD, "1"}}},
      {"B6", {{Action::Joined, kA, "14"}, {Action::Empty, kA, "0"}}},
      {"AA", {{Action::PlaceDate, kA, "14 16"}, {Action::Blank, kA, "0"}}},
      {"AS", {{Action::PlaceDate, kA, "17 19"}, {Action::Blank, kA, "0"}}},
      {"BL", {{Action::PlaceDate, kB, "49 50"}, {Action::Blank, kA, "0"}, {Action::Blank, kB, "1-12"}}},
      {"D2", {{Action::Joined, kA, "46"}, {Action::Empty, kA, "0 1"}}},
      {"AB", {{Action::PlaceDate, kA, "15 22"}, {Action::Empty, kA, "0-7"}}},
      {"BC", {{Action::Joined, kA, "7"}, {Action::Empty, kA, "0"}}},
      {"DV", {{Action::PlaceDate, kA, "3 5"}, {Action::Blank, kA, "0-2 56"}}},
      {"BV", {{Action::Blank, kA, "0-5"}}},
  };
  return table;
}

void placeAndDate(ValueArrays& arrays, int page, int place, int date) {
  QString joined;
  core::MakeOrtDatum(arrays.VA(page, place), arrays.VA(page, date), false, joined);
}

void run(const Step& step, ValueArrays& arrays) {
  for (const Action& action : step) {
    const std::vector<int> indices = ExpandIndices(action.indices);
    switch (action.kind) {
      case Action::Blank:
        for (const int i : indices) SwitchOnBlank(arrays.VD, action.page, i, i);
        break;
      case Action::Empty:
        for (const int i : indices)
          if (arrays.VD(action.page, i).isEmpty()) arrays.VD(action.page, i) = QStringLiteral("1");
        break;
      case Action::PlaceDate: placeAndDate(arrays, action.page, indices.at(0), indices.at(1)); break;
      case Action::Joined: PrintPlaceAndDate(arrays.VA(action.page, indices.at(0))); break;
      case Action::Pairs:
        for (int i = 0; i <= action.last; i += 2) {
          QString& flag = arrays.VD(action.page, i + action.offset);
          if (core::isBlank(flag) && arrays.VN(action.page, i).trimmed() == arrays.VN(action.page, i + 1).trimmed())
            flag = QStringLiteral("1");
        }
        break;
    }
  }
}

// The domicile company's step ends with the total multiplier; a failing query is reported
// once and leaves the total at 0, the page still opens.
void readDV() {
  QString& total = gSteuerfussTotal();
  try {
    total = SteuerfussTotal();
  } catch (const core::Error& error) {
    total = QStringLiteral(" 0");
    platform::dialogs().msgBoxVLM(error.description(), kCritical, core::gProjekt().Caption);
  }
}

}  // namespace

QString& gSteuerfussTotal() {
  static QString total;
  return total;
}

void LuCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) {
    LesenHauptformular();
    return;
  }
  if (code == QLatin1String("D3")) {
    OptionDefaultEins();
    return;
  }
  const auto found = steps().constFind(code);
  if (found == steps().constEnd()) {
    core::federalForms().ReadFederalForm(code);
    return;
  }
  run(*found, core::valueStore().pages);
  if (code == QLatin1String("DV")) readDV();
}

void LuCantonLayer::LesenHauptformular() {
  ValueArrays& main = core::valueStore().mainForm;
  placeAndDate(main, kD, 6, 27);
  core::ValueArray& vd = main.VD;
  for (const int i : {0, 1, 2, 3}) SwitchOnBlank(vd, kA, i, i);
  if (core::isBlank(vd(kA, 150))) vd(kA, 150) = QStringLiteral("0");
  for (const int i : {7, 24, 52}) SwitchOnBlank(vd, kB, i, i);
  for (const int i : ExpandIndices("1 61 64 66-70")) SwitchOnBlank(vd, kC, i, i);
  for (int i = 29; i <= 45; ++i)
    if (vd(kC, i).isEmpty()) vd(kC, i) = QStringLiteral("1");
  main.VN(kC, 10) = vd(kC, 10);
  main.VN(kC, 34) = vd(kC, 166);
}

}  // namespace canton::lu
