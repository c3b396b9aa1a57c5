#include "printing/InstallPrinting.h"

#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "platform/CupsPrinter.h"
#include "platform/Dialogs.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "printing/DruckMitForm.h"
#include "printing/DruckAufFormEPSON.h"
#include "printing/DruckaufForm.h"
#include "printing/PagePrintServices.h"
#include "printing/PrintSheetList.h"
#include "printing/PrintTargetsImpl.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "printing/StartAdminTool.h"
#include "shell/CommandTargets.h"
#include "shell/StartupServices.h"

namespace printing {
void installPrinting() {
  platform::setPrinters(platform::systemPrinters());
  shell::startupServices().EnumeratePrinters = [] {
    EnumeratePrinters();
    SelectStartupPrinter(core::gProjekt().sysdefPrinter);
  };
  shell::startupServices().StartAdminTool = [](bool interactive) { StartAdminTool(interactive); };
  platform::setMissingBinNotice([](const QString& printer, std::int16_t bin) {
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Papierschacht fehlt")).arg(printer).arg(bin), 48, QString());
  });
  platform::setPdfStartFolder([] {
    return core::ReadRegValue(core::regKeys().gRegKeyKanton, QStringLiteral("PDF"), core::gProjekt().DbPfad + QStringLiteral("FiskaroPDF/"));
  });
  shell::setPrintTargets(std::make_unique<PrintTargetsImpl>());
  forms::setPrintServices(std::make_unique<PagePrintServices>());
  shell::setSheetListPrinter(std::make_unique<SheetListPrinting>());
  RegisterDruckMitForm();
  RegisterDruckaufForm();
  RegisterDruckAufFormEPSON();
  schedules::setSchedulePrinting(std::make_unique<ReportSchedulePrinting>());
}

}  // namespace printing
