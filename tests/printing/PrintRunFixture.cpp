/*
 * Runs print tests against a recording page window, a form-data database in the test directory and
 * a replaced canton layer, all plugged into the program's global hooks. Loading a page copies it
 * into the global current form, which drawToPrinter reads later, so a draw reports the page loaded
 * last. State rows go straight into the database, and the helpers that change them reopen the
 * recordsets so that the program sees the change.
 */
#include "tests/printing/PrintRunFixture.h"

#include "core/Currency.h"
#include "core/Projekt.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Printer.h"
#include "printing/PageStates.h"
#include "tests/platform/DatabaseFixture.h"

#include <QDir>

namespace printing_tests {

using testing_support::must;

bool RecordingPageWindow::load(const QString& key) {
  loads << key;
  // An unknown key is logged all the same, but the current form stays as it was.
  const core::TaxForm* page = core::gTaxForms().Item(key);
  if (!page) return false;
  core::gTaxForm() = *page;
  return true;
}

bool RecordingPageWindow::drawToPrinter(bool noEndDoc, bool& rotate, bool& clockWise, bool& a3) {
  platform::Printer& printer = platform::currentPrinter();
  core::Drucker* drucker = core::gDrucker();
  // Taken before anything is drawn, so NewPage and EndDoc below cannot alter the recorded printer
  // state. The values follow the member order of DrawCall; -99 stands for a missing gDrucker.
  DrawCall call{core::gTaxForm().key, noEndDoc, rotate, clockWise, a3, drucker ? drucker->WhereToPrint : -99,
                printer.PaperSize(), printer.Orientation(), printer.Duplex(), printer.PaperBin(), forms::printRun().gPictureVariant, false,
                forms::printRun().gSheetNo, forms::printRun().gSheetCount, forms::printRun().gA3SheetPos,
                printer.DeviceName(), printer.ColorMode()};
  bool head = false;
  if (!drawNothing && !refused.contains(call.key.trimmed()) && printing::DrInitShow(head) && drucker && drucker->WhereToPrint > 0) {
    // The page drawing's rules for the job: in duplex a later page of the sheet begins its
    // side; the job ends with the page except in duplex and PDF runs, whose job holds the
    // drawn page.
    const forms::PrintRun& run = forms::printRun();
    // With gDuplexPaper 1 the break comes only at position 2; with another value position 1 breaks
    // too. Position 0 never does.
    if (run.gA3SheetMode && ((run.gA3SheetPos == 2 && run.gDuplexPaper == 1) || (run.gA3SheetPos > 0 && run.gDuplexPaper != 1)))
      printer.NewPage();
    printer.CurrentX = 10;
    printer.CurrentY = 10;
    printer.Print(call.key);
    call.drawn = true;
    // The barcode page prints its symbols as the page drawing has it print them.
    const core::TaxForm& form = core::gTaxForm();
    // Printed before EndDoc, so that the symbols fall into the page's own job.
    if (!noEndDoc && core::gProjekt().PDF417 && (form.DBField == QLatin1String("BCA") || form.DBField == QLatin1String("B1A")) &&
        form.page == QLatin1String("A"))
      printing::BarcodePDF417();
    if (!noEndDoc && !run.gA3SheetMode && !run.gPdfRun) drucker->EndDoc();
  }
  // A page that was not drawn is recorded too, and the hook runs for it as well.
  draws.push_back(call);
  if (afterDraw) afterDraw();
  return call.drawn;
}

void PrintRunFixture::SetUp() {
  PrintingFixture::SetUp();
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("FiskaroLog")));
  db_.emplace(must(core::schema::createFormDataDb(dir() + QStringLiteral("GE15J.mdb"))));
  core::gProjekt().Proj_DB = dir() + QStringLiteral("GE15J.mdb");
  // The callback hands out an address inside db_, so it is good only while db_ holds a database.
  core::setFormDataDatabase([this] { return &*db_; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1234));
  core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Lumen SA"));
  reopen();
  auto recording = std::make_unique<RecordingPageWindow>();
  window = recording.get();
  printing::setPrintPageWindow(std::move(recording));
  auto layer = std::make_unique<OriginalFormsCanton>();
  canton = layer.get();
  core::setCantonLayer(std::move(layer));
  core::gProjekt().FD = true;
  core::gProjekt().DR_Methode = 1;
}

void PrintRunFixture::TearDown() {
  printing::setPrintPageWindow(nullptr);
  printing::resetStateDatabase();
  forms::resetPageGlobals();
  // Released before db_, on which they were opened.
  core::resetFormRecordsets();
  db_.reset();
  PrintingFixture::TearDown();
}

core::TaxForm& PrintRunFixture::addPage(const QString& key, const QString& pages, std::int32_t width, std::int32_t height) {
  core::TaxForm& page = core::gTaxForms().Add(key);
  // The key is cut by position: "GHS GHB" gives DBField GHS, Name GH and page B, skipping the
  // space at index 3.
  page.DBField = key.left(3);
  page.Name = key.mid(4, 2);
  page.page = key.mid(6, 1);
  page.Pages = pages;
  page.Width = width;
  page.Height = height;
  page.Caption = QStringLiteral("Formular ") + page.Name;
  return page;
}

void PrintRunFixture::putState(const QString& kundeNr, const QString& group, const QString& plain) {
  // The same fnEnDeCr call scrambles here and restores the text in storedState.
  must(db_->execute(QStringLiteral("INSERT INTO ZUSTAND (Kunde_Nr, DBField, Wert) VALUES (?, ?, ?)"),
                    {kundeNr, group, core::fnEnDeCr(plain)}));
  reopen();
}

std::optional<QString> PrintRunFixture::storedState(const QString& kundeNr, const QString& group) {
  const auto rows = must(db_->select(QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = ? AND DBField = ?"), {kundeNr, group}));
  // A missing row gives nullopt, which keeps it apart from a stored empty state.
  if (rows.rows.empty()) return std::nullopt;
  return core::fnEnDeCr(rows.rows.front().at(0));
}

void PrintRunFixture::removeStates(const QString& group) {
  // There is no Kunde_Nr condition, so the group's rows go whatever their Kunde_Nr.
  must(db_->execute(QStringLiteral("DELETE FROM ZUSTAND WHERE DBField = ?"), {group}));
  reopen();
}

void PrintRunFixture::reopen() {
  must(core::OpenFormRecordsets(*db_, 1234));
  must(core::OpenReturnRecordsets(*db_, 1234));
}

bool PrintRunFixture::printPage(const QString& key, bool withForm, std::int16_t showDRInit) {
  return printing::PrintFormPage(key, withForm, showDRInit, noEndDoc, lastPagePortrait, a3, noProgress);
}

}  // namespace printing_tests
