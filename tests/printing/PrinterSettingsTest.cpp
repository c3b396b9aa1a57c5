/*
 * Checks how the standard and the original printer, their paper bins, the copy count and the bin
 * of each form sheet are chosen, stored and read back, and what happens when a stored printer is
 * missing. The tests fill a fake collection of queues and bins, enumerate the printers, then drive
 * a model or dialog and compare its rows with the registry and the current printer. Bin lists 0
 * and 2 belong to the standard printer and list 1 to the original one. Tests that replace the
 * global print targets put the previous ones back before they end.
 */
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "forms/FormHelpers.h"
#include "platform/PdfPrinter.h"
#include "printing/DruckMitForm.h"
#include "printing/DruckSchachtModel.h"
#include "printing/DruckaufForm.h"
#include "printing/PrinterDialogs.h"
#include "printing/PrintTargetsImpl.h"
#include "printing/Printers.h"
#include "printing/frmDruckenModel.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/printing/DruckMitFormFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <functional>

namespace printing_tests {
namespace {

// Three queues are installed: STD and ORIG, which have different bins and are stored as the
// standard and original printer, and NOBINS, which has no bin entry.
class PrinterSettingsTest : public DruckMitFormFixture {
 protected:
  void SetUp() override {
    DruckMitFormFixture::SetUp();
    collection->queues = {QStringLiteral("STD"), QStringLiteral("ORIG"), QStringLiteral("NOBINS")};
    // A bin's row and its number differ: row 2 here is number 4. The tests select by row or name
    // and expect the number in the registry.
    collection->bins[QStringLiteral("STD")] = {{1, QStringLiteral("Oberer Schacht")}, {7, QStringLiteral("Automatische Auswahl")},
                                              {4, QStringLiteral("Manuell")}};
    collection->bins[QStringLiteral("ORIG")] = {{2, QStringLiteral("Unterer Schacht")}, {3, QStringLiteral("Mittlerer Schacht")}};
    recorder().paperBins = collection->bins[QStringLiteral("STD")];
    // Called once the queues are in place; a test that changes the queues later has to enumerate
    // again.
    printing::EnumeratePrinters();
    setOption(QStringLiteral("DefaultPrinter"), QStringLiteral("STD"));
    setOption(QStringLiteral("OrginalPrinter"), QStringLiteral("ORIG"));
  }
  QStringList names(const std::vector<printing::BinRow>& rows) const {
    QStringList out;
    for (const printing::BinRow& row : rows) out << row.name;
    return out;
  }
  QString shown(const printing::frmDruckenModel& model, int k) const {
    // A row of -1 means that no bin is selected, as on a printer without bins, and must not be
    // used as an index.
    const int row = model.binRow(k);
    return row < 0 ? QString() : model.bins(k)[static_cast<std::size_t>(row)].name;
  }
  QString build(const QString& name) const { return core::ReadRegValue(core::regKeys().gRegKeyKanton, name, QStringLiteral("<none>")); }
};

TEST_F(PrinterSettingsTest, CopiesKeepOnlyDigitsBetweenOneAnd32000WithTheBarInverted) {
  printing::frmDruckenModel model;
  model.Load();
  EXPECT_EQ(model.copiesText(), QStringLiteral("1"));
  EXPECT_EQ(model.scrollValue(), 32000);
  const struct {
    const char* typed;
    const char* copies;
    // The bar runs against the copies, and the two add up to 32001: 123 copies put it at 31878,
    // and 32000 copies at 1. Letters are dropped, empty text and 0 become 1, and a number too long
    // for 32 bits is still held at 32000.
    int bar;
  } cases[] = {{"12a3", "123", 31878}, {"40000", "32000", 1}, {"", "1", 32000}, {"0", "1", 32000}, {"99999999999999", "32000", 1}};
  for (const auto& c : cases) {
    model.setCopiesText(QLatin1String(c.typed));
    EXPECT_EQ(model.copiesText(), QLatin1String(c.copies)) << c.typed;
    EXPECT_EQ(model.scrollValue(), c.bar) << c.typed;
  }
  // The same sum read the other way: 32001 - 31998 = 3 copies.
  model.setScrollValue(31998);
  EXPECT_EQ(model.copiesText(), QStringLiteral("3"));
}

TEST_F(PrinterSettingsTest, ThePrinterListsLeaveOutThePdfPrinterAndTheBinsFollowThePrinter) {
  setOption(QStringLiteral("Bin0"), QStringLiteral("5"));  // a bin the printer lacks
  setOption(QStringLiteral("Bin2"), QStringLiteral("4"));
  printing::frmDruckenModel model;
  model.Load();
  EXPECT_EQ(model.printers(), (std::vector<QString>{QStringLiteral("STD"), QStringLiteral("ORIG"), QStringLiteral("NOBINS")}));
  EXPECT_EQ(model.printer(0), QStringLiteral("STD"));
  EXPECT_EQ(model.printer(1), QStringLiteral("ORIG"));
  // Number 5 is not among STD's bins 1, 7 and 4, so list 0 falls back to the first row, while the
  // stored 4 selects the third row in list 2.
  EXPECT_EQ(shown(model, 0), QStringLiteral("Oberer Schacht"));
  EXPECT_EQ(shown(model, 2), QStringLiteral("Manuell"));
  EXPECT_EQ(names(model.bins(1)), (QStringList{QStringLiteral("Unterer Schacht"), QStringLiteral("Mittlerer Schacht")}));
  // Another standard printer: both of its bin lists again.
  model.choosePrinter(0, QStringLiteral("ORIG"));
  // Lists 0 and 2 now both show ORIG's bins and so equal list 1, whose printer did not change.
  EXPECT_EQ(names(model.bins(0)), names(model.bins(1)));
  EXPECT_EQ(names(model.bins(2)), names(model.bins(1)));
  model.choosePrinter(0, QStringLiteral("NOBINS"));
  EXPECT_TRUE(model.bins(0).empty());
  EXPECT_EQ(model.binRow(0), -1);

  // One printer only: it shows in both lists.
  collection->queues = {QStringLiteral("ORIG")};
  printing::EnumeratePrinters();
  printing::frmDruckenModel single;
  single.Load();
  // STD is still the stored standard printer but is no longer installed, so the only queue takes
  // its place.
  EXPECT_EQ(single.printer(0), QStringLiteral("ORIG"));
  EXPECT_EQ(single.printer(1), QStringLiteral("ORIG"));
}

TEST_F(PrinterSettingsTest, StoreWritesPrintersBinsCachesAndCopiesAndCancelNothing) {
  {
    // First pass: everything is changed and then cancelled with button 2, so neither the registry
    // nor the cached copy count may move.
    printing::frmDrucken dialog;
    dialog.ListBins(0).setCurrentIndex(2);
    dialog.txtKopien().setText(QStringLiteral("3"));
    // Qt emits textEdited only for typing, not for setText, so the signal is sent by hand to make
    // the bar follow.
    emit dialog.txtKopien().textEdited(QStringLiteral("3"));
    EXPECT_EQ(dialog.VSCKopien().value(), 31998);
    dialog.Command1_Click(2);
  }
  EXPECT_EQ(option(QStringLiteral("Bin0")), QStringLiteral("<none>"));
  EXPECT_EQ(printing::GetCopies(), 1);

  printing::frmDrucken dialog;
  // Going to NOBINS and back empties and refills the bin list. The bins are therefore picked after
  // the last printer change.
  dialog.ListDrucker(0).setCurrentText(QStringLiteral("NOBINS"));
  EXPECT_EQ(dialog.ListBins(0).count(), 0);
  dialog.ListDrucker(0).setCurrentText(QStringLiteral("STD"));
  dialog.ListBins(0).setCurrentIndex(2);
  dialog.ListBins(1).setCurrentIndex(1);
  dialog.txtKopien().setText(QStringLiteral("3"));
  emit dialog.txtKopien().textEdited(QStringLiteral("3"));
  dialog.Command1_Click(0);
  EXPECT_EQ(option(QStringLiteral("DefaultPrinter")), QStringLiteral("STD"));
  EXPECT_EQ(option(QStringLiteral("OrginalPrinter")), QStringLiteral("ORIG"));
  // What is stored is the bin number, not the row: row 2 of STD is 4 and row 1 of ORIG is 3. List
  // 2 was not touched and stores its first row, number 1.
  EXPECT_EQ(option(QStringLiteral("Bin0")), QStringLiteral("4"));
  EXPECT_EQ(option(QStringLiteral("Bin1")), QStringLiteral("3"));
  EXPECT_EQ(option(QStringLiteral("Bin2")), QStringLiteral("1"));
  // The cached values must follow at once, without the settings being loaded again.
  EXPECT_EQ(printing::GetPaperBin0(), 4);
  EXPECT_EQ(printing::GetPaperBin1(), 3);
  EXPECT_EQ(printing::GetCopies(), 3);
}

TEST_F(PrinterSettingsTest, AVanishedPrinterIsAskedForAgainThroughTheSettings) {
  setOption(QStringLiteral("OrginalPrinter"), QStringLiteral("GONE"));
  int asked = 0;
  // Takes the place of the settings dialog: it counts each request and answers as a user who picks
  // ORIG would. It refers to the local counter, so it must be taken out before the test returns.
  struct Targets final : shell::PrintTargets {
    explicit Targets(int& asked) : asked_(asked) {}
    void ShowPrintDialog(const QString&) override {}
    void PrintModeClick(const QString&) override {}
    void frmDrucken() override {
      ++asked_;
      core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("OrginalPrinter"), QStringLiteral("ORIG"));
    }
    int& asked_;
  };
  auto previous = shell::setPrintTargets(std::make_unique<Targets>(asked));
  // GONE is the stored original printer, so the selection can go on with the name that the
  // settings put in its place.
  EXPECT_TRUE(printing::SelectPrinter(QStringLiteral("GONE")));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(platform::currentPrinter().DeviceName(), QStringLiteral("ORIG"));
  // A name the settings do not change ends with the current printer.
  EXPECT_TRUE(printing::SelectPrinter(QStringLiteral("ELSEWHERE")));
  // One more request and no more: a name that stays unknown must not open the settings in a loop.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(platform::currentPrinter().DeviceName(), QStringLiteral("ORIG"));
  shell::setPrintTargets(std::move(previous));
}

// A machine without printers, with no printer stored or a stored one that is gone: each way
// to the printer settings opens them once, with the PDF printer to choose, and nothing opens
// them again from inside. FISKARO_SCREENSHOTS names a folder for a picture of the dialog.
TEST_F(PrinterSettingsTest, WithoutPrintersEveryEntryOpensTheSettingsOnce) {
  collection->queues.clear();
  // With no queue left, the PDF printer is made current, and it has to stay so through every entry
  // below.
  platform::setCurrentPrinter(platform::openPdfPrinter());
  printing::EnumeratePrinters();
  // The real targets are installed here, so that the real dialog opens and any reopening from
  // inside it would show.
  auto previous = shell::setPrintTargets(std::make_unique<printing::PrintTargetsImpl>());
  int openings = 0;
  std::vector<QString> offered;
  // An entry blocks while the modal dialog is open, so the test cannot act after calling it. The
  // timer fires inside the dialog's own event loop, notes what is offered and cancels it.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<printing::frmDrucken*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    // The dialog is cancelled in the same tick, so one opening counts once and a second opening
    // would raise the count to 2.
    ++openings;
    offered = dialog->model().printers();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty())
      dialog->grab().save(folder + QStringLiteral("/printer-settings-without-printers.png"));
    EXPECT_TRUE(dialog->model().bins(0).empty());
    dialog->Command1_Click(2);
  });
  closer.start(5);
  const std::pair<const char*, std::function<void()>> entries[] = {
      {"Configuration de l'imprimante", [] { shell::RunOtherMenus(QStringLiteral("PRSETUP")); }},
      {"DruckMitForm", [] {
         printing::DruckMitForm dialog;
         dialog.Command1(2).click();
         dialog.reject();
       }},
      {"DruckaufForm", [] {
         printing::DruckaufForm dialog;
         dialog.cmdDruck().click();
         dialog.reject();
       }},
  };
  // SetUp stored STD and ORIG. The first round deletes both values and the second overwrites them
  // with GONE, so each of the three entries runs in both situations.
  for (const char* stored : {"", "GONE"}) {
    for (const char* name : {"DefaultPrinter", "OrginalPrinter"}) {
      if (*stored) setOption(QLatin1String(name), QLatin1String(stored));
      else core::DeleteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QLatin1String(name));
    }
    for (const auto& [entry, open] : entries) {
      SCOPED_TRACE(std::string(entry) + " / stored: " + stored);
      openings = 0;
      offered.clear();
      open();
      // 0 would mean that the entry never reached the settings, 2 that something opened them
      // again.
      EXPECT_EQ(openings, 1);
      EXPECT_EQ(offered, std::vector<QString>{platform::kPdfPrinterName});
      EXPECT_EQ(platform::currentPrinter().DeviceName(), platform::kPdfPrinterName);
    }
  }
  // The bins of a printer that is not installed: none, and no settings opened for them.
  printing::frmDruckenModel model;
  model.PaperBinsLesen(0, QStringLiteral("GONE"));
  EXPECT_TRUE(model.bins(0).empty());
  EXPECT_EQ(model.binRow(0), -1);
  // The counter still holds the 1 of the last entry, so an unchanged value shows that reading the
  // bins opened nothing.
  EXPECT_EQ(openings, 1);
  closer.stop();
  shell::setPrintTargets(std::move(previous));
}

TEST_F(PrinterSettingsTest, BinsPerFormSheetOneRowPerFormStoredUnderThisYear) {
  // Catalogue entries are made with the stored bins: none gives 3; a value under the previous
  // year is taken.
  core::WriteRegValue(platform::Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2014\\J\\GE"), QStringLiteral("ZYS ZYA"),
                      QStringLiteral("2"));
  // The catalogue key is the four-character group with its space, then the form code and the page
  // letter: "ZXS " with ZX and A gives "ZXS ZXA".
  for (const char* group : {"ZXS ", "ZYS "}) {
    forms::MakeFormArgs args;
    args.DBField = QLatin1String(group);
    args.formCode = QString(QLatin1String(group)).left(2);
    args.pageLetter = QStringLiteral("A");
    args.pages = QStringLiteral("A---");
    forms::MakeForm(args);
  }
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("ZXS ZXA"))->Schacht, 3);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("ZYS ZYA"))->Schacht, 2);
  // The pages named here have no original form and must not appear among the rows checked below.
  canton->withoutOriginal = {QStringLiteral("ZXA"), QStringLiteral("ZYA")};
  // Every page gets bin 3, which ORIG calls "Mittlerer Schacht", so all rows start from one known
  // bin. The catalogue counts from 1.
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) core::gTaxForms().Item(i).Schacht = 3;
  canton->withoutOriginal << QStringLiteral("QEA");
  const int listedBefore = core::gPrintForms().Count();
  printing::DruckSchachtModel model;
  model.Load();
  QStringList keys;
  for (const printing::BinChoiceRow& row : model.rows()) keys << row.key + QLatin1Char('|') + row.binName;
  EXPECT_EQ(keys, (QStringList{QStringLiteral("BCA BCA|Mittlerer Schacht"), QStringLiteral("GHS GHA|Mittlerer Schacht"),
                               QStringLiteral("TRL TRA|Mittlerer Schacht"), QStringLiteral("WJV WJA|Mittlerer Schacht"),
                               QStringLiteral("EAL EAA|Mittlerer Schacht"), QStringLiteral("VSA VSA|Mittlerer Schacht")}));
  // Loading has switched the current printer to the original one, whose bins the rows show.
  EXPECT_EQ(platform::currentPrinter().DeviceName(), QStringLiteral("ORIG"));
  // Row 1 is "GHS GHA", and the chosen name is bin 2 of ORIG. Nothing is checked until Unload,
  // which stores the rows.
  model.chooseBin(1, QStringLiteral("Unterer Schacht"));
  model.Unload();
  EXPECT_EQ(build(QStringLiteral("GHS GHA")), QStringLiteral("2"));
  // A row that was not changed is stored as well, with the bin it showed. Page GHB has no row of
  // its own, so nothing is written for it.
  EXPECT_EQ(build(QStringLiteral("BCA BCA")), QStringLiteral("3"));
  EXPECT_EQ(build(QStringLiteral("GHS GHB")), QStringLiteral("<none>"));
  // The catalogue entry takes the new bin too, so the choice counts without building the catalogue
  // again.
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Schacht, 2);
  EXPECT_EQ(core::gPrintForms().Count(), listedBefore);

  // On a printer without bin 3 the row shows its first bin, and closing stores that number.
  collection->bins[QStringLiteral("ORIG")] = {{2, QStringLiteral("Unterer Schacht")}, {7, QStringLiteral("Automatische Auswahl")}};
  // The current printer is set to STD first, so the name expected below, which only ORIG has,
  // proves that Load selects the printer itself.
  platform::setCurrentPrinter(std::make_unique<platform::RecordingPrinter>(QStringLiteral("STD")));
  printing::DruckSchachtModel other;
  other.Load();
  EXPECT_EQ(other.rows().front().binName, QStringLiteral("Unterer Schacht"));
  other.Unload();
  // The 3 stored before has become 2, although no bin was chosen: opening and closing is enough.
  EXPECT_EQ(build(QStringLiteral("BCA BCA")), QStringLiteral("2"));

  // A printer without bins: empty names, nothing written.
  setOption(QStringLiteral("OrginalPrinter"), QStringLiteral("NOBINS"));
  // No printer here has a bin 9, so finding it again after Unload shows that the value was left
  // alone.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("BCA BCA"), QStringLiteral("9"));
  printing::DruckSchachtModel none;
  none.Load();
  EXPECT_EQ(none.rows().front().binName, QString());
  none.Unload();
  EXPECT_EQ(build(QStringLiteral("BCA BCA")), QStringLiteral("9"));
}

}  // namespace
}  // namespace printing_tests
