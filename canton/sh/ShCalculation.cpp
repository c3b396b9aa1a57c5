// The Schaffhausen calculation dispatcher: the form routine of each Schaffhausen form code,
// the main return's for "GH", and the federal calculation for every other code. A routine's
// error is shown and the page still refreshed; the main return's inputs from the hand-over
// records, the master data and the client database.
#include "canton/sh/ShCantonLayer.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/HandOverRecord.h"
#include "canton/common/LetterAddressLine.h"
#include "canton/sh/ShMainReturn.h"
#include "canton/sh/ShSheets.h"
#include "canton/common/SeriesCaptions.h"
#include "canton/common/SheetInputs.h"
#include "core/Projekt.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/HandOver.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QHash>

namespace canton::sh {
namespace {

using Routine = void (ShCantonLayer::*)();

const QHash<QString, Routine>& routines() {
  static const QHash<QString, Routine> table = {
      {"GH", &ShCantonLayer::KalkHauptformular}, {"VJ", &ShCantonLayer::KalkFormVJ}, {"AA", &ShCantonLayer::KalkFormAA},
      {"AR", &ShCantonLayer::KalkFormAR},        {"MV", &ShCantonLayer::KalkFormMV}, {"AB", &ShCantonLayer::KalkFormAB},
      {"KB", &ShCantonLayer::KalkFormKB},        {"SS", &ShCantonLayer::KalkFormSS}, {"BL", &ShCantonLayer::KalkFormBL},
      {"SJ", &ShCantonLayer::KalkFormSJ},        {"WJ", &ShCantonLayer::KalkFormWJ}, {"BC", &ShCantonLayer::KalkFormBC},
  };
  return table;
}

QString master(const QString& column) { return core::feldTextIn(core::gFelder(), column); }

// The case worker of the return, read with the id as a bound parameter; a Null column reads as
// an empty text.
std::optional<ShCaseWorker> caseWorker() {
  std::optional<platform::Database>& db = core::gKundeDB();
  const QString id = master(QStringLiteral("SachbeID")).trimmed();
  if (!db || id.isEmpty()) return std::nullopt;
  auto rows = db->select(QStringLiteral("SELECT \"SachbName\", \"SachbVorname\", \"SachbTel\", \"SachbEmail\" "
                                        "FROM \"A_Sachbearbeiter\" WHERE \"SachbID\" = ?"),
                         {id.toLongLong()});
  if (!rows.ok()) throw core::Error(rows.error().number, rows.error().description());
  if (rows->rows.empty()) return std::nullopt;
  const auto& row = rows->rows.front();
  auto text = [&row](int column) { return row.at(column).isNull() ? QString() : row.at(column).toString(); };
  return ShCaseWorker{text(0), text(1), text(2), text(3)};
}

// The company's name, "" when no client is open.
QString companyName() {
  try {
    return core::NameVorname(false);
  } catch (const core::Error& error) {
    if (error.number() != core::errc::kInvalidArgument) throw;
    return QString();
  }
}

}  // namespace

void ShCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void ShCantonLayer::KalkForm(const QString& formCode) {
  if (const Routine routine = routines().value(formCode)) {
    (this->*routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

void ShCantonLayer::KalkHauptformular() {
  ShCalcInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = master;
  in.markMitarbeit = [] { handover::setMasterValue(QStringLiteral("Mitarbeit"), true); };
  in.address = letterAddressLine;
  in.caseWorker = caseWorker;
  core::ValueStore& store = core::valueStore();
  const ShMainReturnResult result = KalkHauptformularOn(store.mainForm, in);
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.profitDBSt;
  reingewinnKt_ = result.profitKt;
}

void ShCantonLayer::KalkFormVJ() {
  core::runState().gDefaultPlace = KalkFormVJOn(core::valueStore().pages, sheetInputs("VJ"), caseWorker);
}

void ShCantonLayer::KalkFormSS() { KalkFormSSOn(core::valueStore().pages, sheetInputs("SS"), companyName()); }

void ShCantonLayer::KalkFormAB() {
  const core::TaxForm& form = core::gTaxForm();
  const ShParticipationInputs p{companyName(), form.curDBField, form.DBField, core::runState().gNetProfit};
  KalkFormABOn(core::valueStore().pages, sheetInputs("AB"), p);
}

// The sheet number is the open page's (0 with no page open); the menu captions of the
// capital-gain sheets follow their hand-over records first.
void ShCantonLayer::KalkFormKB() {
  SerienMenusBeschriftenK(false);
  const int sheet = core::gProjekt().FB ? core::gTaxForm().DBField.mid(1, 2).toInt() : 0;
  KalkFormKBOn(core::valueStore().pages, sheetInputs("KB"), companyName(), sheet);
}

void ShCantonLayer::KalkFormMV() { KalkFormMVOn(core::valueStore().pages, sheetInputs("MV")); }
void ShCantonLayer::KalkFormAA() { KalkFormAAOn(core::valueStore().pages, sheetInputs("AA")); }
void ShCantonLayer::KalkFormAR() { KalkFormAROn(core::valueStore().pages, sheetInputs("AR")); }
void ShCantonLayer::KalkFormSJ() { KalkFormSJOn(core::valueStore().pages, sheetInputs("SJ")); }
void ShCantonLayer::KalkFormWJ() { KalkFormWJOn(core::valueStore().pages, sheetInputs("WJ")); }

void ShCantonLayer::KalkFormBL() {
  core::ValueStore& store = core::valueStore();
  if (KalkFormBLOn(store.pages, sheetInputs("BL"))) store.gPageChanged = true;
}

void ShCantonLayer::KalkFormBC() { KalkFormBCOn(core::valueStore().pages, sheetInputs("BC")); }

}  // namespace canton::sh
