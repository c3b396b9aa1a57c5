/*
 * Opens the printing dialogs one after another on prepared printers, bins and stored states, and
 * saves a picture of each. Nothing is compared; the pictures are there to be looked at, and the
 * test is skipped unless FISKARO_SCREENSHOTS names a folder. Each dialog lives in a scope of its
 * own and is rejected at its end, so the globals can be set up afresh before the next one is
 * built.
 */
#include "core/Drucker.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "printing/DruckAufFormEPSON.h"
#include "printing/DruckaufForm.h"
#include "printing/Drucker.h"
#include "printing/PrinterDialogs.h"
#include "printing/Printers.h"
#include "tests/printing/DruckMitFormFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace printing_tests {
namespace {

class OriginalFormsScreenshots : public DruckMitFormFixture {
 protected:
  void SetUp() override {
    DruckMitFormFixture::SetUp();
    folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    // GTEST_SKIP returns from SetUp, so neither the preparation below nor the test body runs
    // without a folder.
    if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
    QDir().mkpath(folder);
    core::Projekt& p = core::gProjekt();
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.setSkin(QStringLiteral("2"));
    collection->bins[QStringLiteral("STD")] = {{1, QStringLiteral("Oberer Schacht")}, {7, QStringLiteral("Automatische Auswahl")},
                                              {4, QStringLiteral("Manuell")}};
    collection->bins[QStringLiteral("ORIG")] = {{2, QStringLiteral("Unterer Schacht")}, {3, QStringLiteral("Mittlerer Schacht")}};
    // Runs once both printers have their bins, and before the options refer to the printers by
    // name.
    printing::EnumeratePrinters();
    setOption(QStringLiteral("DefaultPrinter"), QStringLiteral("STD"));
    setOption(QStringLiteral("OrginalPrinter"), QStringLiteral("ORIG"));
    setOption(QStringLiteral("DruckAbfrage"), QStringLiteral("0"));
    for (const char* group : {"GHS", "TRL", "EAL"}) putState(QStringLiteral("A1234"), QLatin1String(group), QStringLiteral("E 02.03.2015"));
    canton->withoutOriginal = {QStringLiteral("TRC")};
  }
  void save(QWidget& window, const char* name) {
    window.show();
    // Lets the pending layout and paint events run, so that the grab shows the finished window.
    QApplication::processEvents();
    window.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
  QString folder;
};

TEST_F(OriginalFormsScreenshots, TheDialogsOfPrintingOntoOriginals) {
  {
    printing::DruckaufForm dialog;
    int ghs = 0;
    // Looks for the GHS row by the text in column 5. Without a match row 0 is used, and with
    // several the last one counts.
    for (int r = 0; r < dialog.model().table().RowCount; ++r)
      if (printing::CellText(dialog.model().table().Cells[static_cast<std::size_t>(r)][5]) == QLatin1String("GHS")) ghs = r;
    dialog.show();
    dialog.Grd().setCurrentIndex(dialog.model().grid().index(ghs, 0));
    save(dialog, "druckaufform.png");
    dialog.Command3_Click(1);
    save(dialog, "druckaufform-printed-b.png");
    dialog.reject();
  }
  for (int tab : {1, 2}) {
    core::gTaxForm() = *core::gTaxForms().Item(QStringLiteral("GHS GHA"));
    // Each tab starts from a new Drucker, put in place before the model loads: tab 1 with
    // WhereToPrint 0, tab 2 with 1.
    core::setDrucker(std::make_unique<printing::Drucker>());
    core::gDrucker()->WhereToPrint = tab == 1 ? 0 : 1;
    // Declared before the dialog that works on it, so the model is destroyed after the dialog.
    printing::DRInit model;
    model.Load();
    model.chooseTab(tab);
    printing::DRInitDialog dialog(model);
    save(dialog, tab == 1 ? "drinit-tab1.png" : "drinit-tab2.png");
    dialog.reject();
  }
  {
    printing::frmDrucken dialog;
    save(dialog, "frmdrucken.png");
    dialog.reject();
  }
  {
    printing::DruckSchacht dialog;
    dialog.show();
    dialog.Grd().setCurrentCell(1, 2);
    // The combo box is an editor that exists only while the cell is being edited, so editing is
    // started and the events processed before it is searched for.
    dialog.Grd().editItem(dialog.Grd().item(1, 2));
    QApplication::processEvents();
    if (auto* box = dialog.Grd().findChild<QComboBox*>()) box->showPopup();
    save(dialog, "druckschacht.png");
    dialog.reject();
  }
  {
    // Set before the dialog is constructed, so that its rows are built with GHD already listed.
    canton->withoutOriginal = {QStringLiteral("TRC"), QStringLiteral("GHD")};
    printing::DruckAufFormEPSON dialog;
    dialog.show();
    dialog.Grd_Click(1, printing::kEpsonMark1);
    dialog.Grd_Click(3, printing::kEpsonMark1 + 1);
    save(dialog, "druckaufformepson.png");
    dialog.reject();
  }
}

}  // namespace
}  // namespace printing_tests
