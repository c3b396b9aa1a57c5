/*
 * Recomputes and stores the forms that draw on a Geneva form just saved. ParentFormUpdate wires
 * the reader, the calculation and the save into CascadeSteps; parentRefreshes turns the saved
 * form's code into an ordered list with the help of Plan; runParentCascade then works through that
 * list. The list is complete before the first parent is read, so a refresh cannot change which
 * parents were chosen.
 */
#include "canton/ge/GeParentCascade.h"

#include "canton/common/KeptOpenPage.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/Blanks.h"
#include "core/Error.h"
#include "core/FormRows.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include "platform/Dialogs.h"


namespace canton::ge {
namespace {

constexpr int kA = 0;

const QString kTwoPages = QStringLiteral("AB--");
const QString kOnePage = QStringLiteral("A---");
const ParentRefresh kMainReturn{QStringLiteral("GHS GH"), QStringLiteral("ABCD")};

bool is(const QString& text, const char* value) { return text == QLatin1String(value); }

// Collects refreshes in the order of the calls, which is the order they later run in. It keeps a
// reference to the steps, so these must outlive it.
class Plan {
 public:
  explicit Plan(const CascadeSteps& steps) : steps_(steps) {}

  void add(const char* key, const QString& mask) { refreshes_.push_back({QLatin1String(key), mask}); }
  // The first three characters of the key name the sheet: "EA2 EA" is added if EA2 has a stored
  // state. Skipping the others keeps the cascade from saving sheets nobody created.
  void addWhenStored(const QString& key, const QString& mask) {
    if (!core::isBlank(steps_.storedState(key.left(3)))) refreshes_.push_back({key, mask});
  }
  // The first intercantonal sheet and sheets 1 to 3 that were ever saved.
  void allocationSheets() {
    addWhenStored(QStringLiteral("EAL EA"), kTwoPages);
    for (int sheet = 1; sheet <= 3; ++sheet) addWhenStored(QStringLiteral("EA%1 EA").arg(sheet), kTwoPages);
  }
  void participationSheets() {
    for (int sheet = 0; sheet <= 5; ++sheet) addWhenStored(QStringLiteral("B0%1 B2").arg(sheet), kOnePage);
  }
  void mainReturn() { refreshes_.push_back(kMainReturn); }
  // The lists and allocations that follow the main return or the association return: the
  // allocation sheets named by its cantons and communes, then securities, debts and balance.
  void returnAnnexes(const core::ValueArray& va, const char* cantonal, const char* communal) {
    // The cantonal sheet needs one entry, the communal sheet both VA 22 and VA 24. The three lists
    // after them are added without a condition.
    if (!core::isBlank(va(kA, 21))) add(cantonal, kTwoPages);
    if (!core::isBlank(va(kA, 22)) && !core::isBlank(va(kA, 24))) add(communal, kTwoPages);
    add("WJV WJ", kOnePage);
    add("SJV SJ", kOnePage);
    add("BLL BL", kOnePage);
  }

  // Moves the list out, so it is called once, at the end.
  std::vector<ParentRefresh> take() { return std::move(refreshes_); }

 private:
  const CascadeSteps& steps_;
  std::vector<ParentRefresh> refreshes_;
};

}  // namespace

std::vector<ParentRefresh> parentRefreshes(const QString& formCode, const QString& group, const CascadeSteps& steps) {
  Plan plan(steps);
  const QString code = formCode.left(2);
  if (is(code, "EA")) {
    // A supplementary sheet refreshes its first sheet: saving EA2 gives "EAL EA". Saving EAL
    // itself gives an empty list.
    if (!is(group, "EAL")) plan.add("EAL EA", kTwoPages);
  } else if (is(code, "VA")) {
    if (!is(group, "VAL")) plan.add("VAL VA", kTwoPages);
  } else if (is(code, "EB")) {
    if (!is(group, "EBL")) plan.add("EBL EB", kTwoPages);
  } else if (is(code, "VB")) {
    if (!is(group, "VBL")) plan.add("VBL VB", kTwoPages);
  } else if (is(code, "WJ")) {
    // The main return comes last, after the sheets. With EAL and B01 stored, the order is EAL,
    // B01, GHS.
    plan.allocationSheets();
    plan.participationSheets();
    plan.mainReturn();
  } else if (is(code, "SM")) {
    plan.allocationSheets();
    plan.mainReturn();
  } else if (is(code, "AA") || is(code, "HH")) {
    plan.allocationSheets();
  } else if (is(code, "SJ")) {
    plan.mainReturn();
  } else if (is(code, "GH")) {
    plan.returnAnnexes(core::GHVA(), "EAL EA", "EBL EB");
  } else if (is(code, "VE")) {
    plan.returnAnnexes(core::VA(), "VAL VA", "VBL VB");
  }
  return plan.take();
}

void runParentCascade(const QString& formCode, const QString& group, const CascadeSteps& steps) {
  const std::vector<ParentRefresh> refreshes = parentRefreshes(formCode, group, steps);
  // An empty list returns before the open page is set aside.
  if (refreshes.empty()) return;
  const canton::KeptOpenPage kept;
  const core::TaxForm& open = core::gTaxForm();
  for (const ParentRefresh& parent : refreshes) {
    // Skips the read alone; the main return is still calculated and saved.
    const bool mainWithInput =
        parent.code() == QLatin1String("GH") && open.Name == QLatin1String("GH") && core::valueStore().gMainFormChanged;
    if (!mainWithInput) steps.read(parent.key, parent.mask);
    steps.calculate(parent.code());
    steps.save(parent.code(), parent.group(), parent.mask);
  }
}

void GeCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  CascadeSteps steps;
  steps.storedState = [](const QString& sheet) {
    // A failed read counts as blank, so the sheet is treated as never saved.
    const auto state = core::ReadRecForm(QStringLiteral("A"), sheet, QStringLiteral("ZUSTAND"));
    return state.ok() ? state.value() : QString();
  };
  steps.read = [this](const QString& key, const QString& mask) { KantonLesen(key, mask); };
  steps.calculate = [this](const QString& code) { KalkForm(code); };
  steps.save = [](const QString& code, const QString& sheet, const QString& mask) {
    core::Speichern(code == QLatin1String("GH"), code, sheet, mask, false, true, false, true);
  };
  try {
    // An error ends the cascade at that parent and is shown, not passed on. Parents saved before
    // it are not rolled back here.
    runParentCascade(formCode, group, steps);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(
        error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" ParentFormUpdate"), 0,
        QString());
  }
}

}  // namespace canton::ge
