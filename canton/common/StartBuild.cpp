#include "canton/common/StartBuild.h"

#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/CantonServicesImpl.h"
#include "canton/common/CantonToolTargets.h"
#include "clients/Hooks.h"
#include "core/AppDialogs.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "exchange/InstallExchange.h"
#include "federal/FederalCatalogue.h"
#include "office/InstallOffice.h"
#include "platform/Dialogs.h"
#include "printing/BerichtForm.h"
#include "printing/InstallPrinting.h"
#include "schedules/DefinitionPageSchedules.h"
#include "shell/CheckMarkerFiles.h"
#include "shell/Menu_Mdi.h"
#include "shell/ProgramApplication.h"
#include "shell/ProgramEnd.h"
#include "shell/QtTranslations.h"
#include "shell/ReadReg1.h"
#include "shell/ShellState.h"
#include "shell/SubMain.h"
#include "transfer/InstallTransfer.h"

#include <QApplication>

namespace canton {
namespace {

// Ends every window of the run, the dialogs that hold one, and closes the databases before
// the application object goes: a window or a database connection ended after it would take
// the program down on its way out.
class RunScope {
 public:
  RunScope() = default;
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
  ~RunScope() {
    printing::UnloadBerichtForm();
    shell::EndWindows();
    platform::setDialogs(nullptr);
    core::resetDbState();
  }
};

}  // namespace

StartSteps shellStartSteps(const QStringList& arguments) {
  // Qt's dialogs speak the language that ReadReg1 chose from the first window on. A build
  // that leaves the program folder to ReadReg1 gets its internal mode and command line there.
  const auto readReg1 = [arguments] {
    shell::shellState().gProgramArguments = arguments;
    shell::ReadReg1();
    shell::LoadQtTranslations(core::gProjekt().Sprachwahl);
  };
  return {[arguments] { shell::CheckMarkerFiles(arguments); }, readReg1, [] { shell::SubMain(); }};
}

void Main(const BuildIdentity& identity, const StartSteps& steps) {
  core::resetProjekt();
  core::resetTaxForms();
  core::Projekt& p = core::gProjekt();
  p.NatJur = identity.NatJur;
  p.setKanton(identity.Kanton);
  p.WHEingabe = identity.WHEingabe;
  p.NoAssistent = identity.NoAssistent;
  if (identity.Language) p.Language = *identity.Language;
  p.PDF417 = identity.PDF417;
  p.BarcodeVer = identity.BarcodeVer;
  p.setYear(identity.Year);
  // The title of the main window and of the program's messages.
  p.Caption = QStringLiteral("Fiskaro %1 %2").arg(identity.Year).arg(identity.Kanton);
  p.NoOfVideos = identity.NoOfVideos;
  p.ExemptTypesOddYearsOnly = identity.ExemptTypesOddYearsOnly;
  p.Version = core::programVersion();

  if (identity.CheckMarkerFilesFirst) steps.CheckMarkerFiles();
  steps.ReadReg1();
  p.Zwischen_Jahr = identity.Zwischen_Jahr;
  p.HasZwischTax = identity.HasZwischTax;
  steps.SubMain();
}

int RunBuild(int argc, char* argv[], const BuildIdentity& identity, std::unique_ptr<core::CantonLayer> layer,
             std::unique_ptr<FirmenBerechnung> firmenBerechnung) {
  shell::ProgramApplication app(argc, argv);
  const RunScope scope;
  platform::setDialogs(std::make_unique<core::AppDialogs>());
  clients::installHooks();
  installCantonServices();
  installToolTargets();
  schedules::installSchedules();
  printing::installPrinting();
  office::installOffice();
  installBerechnungDrucken();
  core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  exchange::installExchange();
  transfer::installTransfer();
  core::setCantonLayer(std::move(layer));
  setFirmenBerechnung(std::move(firmenBerechnung));
  try {
    Main(identity, shellStartSteps(QCoreApplication::arguments().mid(1)));
    // The main window runs the program until it is closed.
    const shell::Menu_Mdi* main = shell::loadedMenuMdi();
    const int code = !app.endCode() && main && main->isVisible() ? QApplication::exec() : 0;
    return app.endCode().value_or(code);
  } catch (const platform::ProgramEnded& ended) {
    return app.endCode().value_or(ended.code);
  }
}

}  // namespace canton
