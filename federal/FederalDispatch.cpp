// The federal forms' reader, calculation and hand-over writer on the open form's values.
#include "federal/FederalCatalogue.h"

#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "federal/FederalReader.h"
#include "federal/FederalWriter.h"
#include "federal/FormCalculations.h"
#include "federal/SharedSteps.h"

#include <QRandomGenerator>

namespace federal {

void FederalCatalogue::ReadFederalForm(const QString& formCode) {
  readFederalForm(formCode, core::valueStore().pages, core::gProjekt().Kanton(), *QRandomGenerator::system());
}

namespace {

void calculate(const QString& formCode, std::int16_t highestMASheet) {
  // The route is found first, by form and canton; without one the values stay as they are and
  // neither context nor pictures are opened.
  const CalcRoute* route = calculationFor(formCode, core::gProjekt().Kanton());
  if (route == nullptr) return;
  core::ValueStore& store = core::valueStore();
  const auto context = openReturnContext();
  const auto pictures = openPagePictures();
  // The run refers to the context and gets a bare pointer to the pictures, so both owners must
  // live until the calculation returns, as these locals do.
  CalcRun run{store.pages, store.mainForm, *context, pictures.get(), highestMASheet};
  route->calculation(run);
}

}  // namespace

// Passes 0 as the highest MA sheet; a real number arrives only through CalcFederalFormMA.
void FederalCatalogue::CalcFederalForm(const QString& formCode) { calculate(formCode, 0); }

void FederalCatalogue::CalcFederalFormMA(std::int16_t highestSheet) { calculate(QStringLiteral("MA"), highestSheet); }

void FederalCatalogue::WriteFederalForm(const QString& formCode) {
  core::ValueStore& store = core::valueStore();
  writeFederalForm(formCode, store.pages, core::gProjekt().Kanton(), store.gUebergabePages);
}

void FederalCatalogue::FillPlaceDate(std::int16_t index, std::int16_t page, std::int16_t dateFlag) {
  // The qualifier is needed because the plain name would find this method itself. The temporary
  // context lives until the call returns.
  federal::FillPlaceDate(core::valueStore().pages, *openReturnContext(), index, page, dateFlag);
}

}  // namespace federal
