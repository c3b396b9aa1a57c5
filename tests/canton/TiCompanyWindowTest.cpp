// The Ticino company window through the real window code: the hidden columns of its list, a
// branch reading modulo B without a federal column, a municipality without multiplier said
// once, and the print-out in Italian read back from its PDF, the branch's long heading wrapped.
#include "tests/canton/CompanyWindowFixture.h"
#include "tests/canton/ComputationPrintout.h"

#include "canton/common/frmBerechnung.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "platform/PdfPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::company_window;

// Items 2 to 7 of the main return's record feed the window: the two participation deductions,
// the net real estate, the canton's and the federal taxable profit and the capital.
QString record(const char* profit, const char* capital, const char* realEstate = "", const char* deduction = "",
               const char* federalDeduction = "") {
  // Profit fills both item 4 and item 5, so the canton's and the federal taxable profit start
  // equal in each record made here. Item 0 stays empty only to keep the later positions right.
  const QStringList items = {"", deduction, federalDeduction, realEstate, profit, profit, capital};
  // The join puts separators between the items only; the extra one closes the last item, the
  // capital.
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

// The number of the municipality that the window lists as Ronco with a multiplier of 0.0 %.
constexpr int kWithoutMultiplier = 3573;

// The tests set the project flag, the cached record or the municipality first and then call
// Form_Load, which reads them. Values changed in the window afterwards reach the results through
// Kalk.
class TiCompanyWindow : public CompanyWindowFixture {
 protected:
  TiCompanyWindow() : CompanyWindowFixture(rowOf("TI")) {}
  void TearDown() override {
    // The project object is global and outlives the test, so a branch flag left on would make the
    // next test's window load as a branch.
    core::gProjekt().Ausser = false;
    CompanyWindowFixture::TearDown();
  }
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }
  static void choose(canton::frmBerechnung& w, const char* name) {
    // findText gives -1 for a name that is not in the list, which clears the selection instead of
    // failing, so the name must match the list's text exactly.
    w.Cmbo->setCurrentIndex(w.Cmbo->findText(QString::fromUtf8(name)));
  }
  // VR(0), VR(1), VR(2), VR(4) to VR(10).
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    // VR(3) is left out, so from the fourth entry on the position in the list is one less than the
    // VR index.
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }
};

TEST_F(TiCompanyWindow, TheListHidesItsNumberColumns) {
  canton::frmBerechnung w;
  w.Form_Load();
  auto* list = qobject_cast<QTableView*>(w.Cmbo->view());
  // Stops the test here if the view is no table, because the next lines dereference the pointer.
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isColumnHidden(2));
  EXPECT_TRUE(list->isColumnHidden(3));
}

// The whole result follows from the record: 50'000 less the 10 % deduction is 45'000, taxed 4'050,
// and with 450 on the capital the simple tax is 4'500. The canton takes 4'500 plus 400 property
// tax, 4'900; the municipality 90 % of 4'500 plus 200, 4'250; together 9'150.
TEST_F(TiCompanyWindow, ABranchReadsModuloBAndHasNoFederalColumn) {
  core::gProjekt().Ausser = true;
  // The federal deduction of 20 and the federal profit are in the record on purpose: the checks
  // below show that a branch takes over neither.
  core::setCachedUebergabe(QStringLiteral("GMS"), QStringLiteral("A"), record("50000", "300000", "200000", "10", "20"));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.VN[0]->text(), "50'000");
  EXPECT_EQ(w.VN[1]->text(), "");
  EXPECT_EQ(w.VN[2]->text(), "300'000");
  EXPECT_EQ(w.VN[6]->text(), "200'000");
  EXPECT_EQ(w.VN[3]->text(), "10.000");
  EXPECT_EQ(w.VN[4]->text(), "0.000");
  // 9 % of 45'000, 1.5 per mille of 300'000; the property tax 400 and 200.
  EXPECT_EQ(results(w), (QStringList{"4'050.00", "0.00", "450.00", "4'500.00", "4'900.00", "4'250.00", "", "9'150.00", "0.00",
                                     "9'150.00"}));
}

TEST_F(TiCompanyWindow, AMunicipalityWithoutMultiplierLeavesTheMunicipalTaxBlankAndSaysSoOnce) {
  // Each box supplies its own answer as it opens, so the number of messages is tested by the
  // counts below and not by the length of a prepared queue.
  dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_front(1); };
  core::gFelder().Item(QStringLiteral("VGmdID")).Wert = core::Currency::fromInt(kWithoutMultiplier);
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.Cmbo->currentText(), "Ronco");
  EXPECT_EQ(w.VR[6]->text(), "");
  EXPECT_EQ(w.VR[5]->text(), "12'851.00") << "the canton's tax and its property tax stay";
  // The total is the canton's part alone, since the blank municipal tax adds nothing.
  EXPECT_EQ(w.VR[8]->text(), "12'851.00");
  EXPECT_EQ(w.Label1[10]->text(), "Imposta comunale*, Ronco (0.0%)");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            "Per questo comune non è registrato alcun moltiplicatore per l'anno fiscale; l'imposta comunale resta vuota.");
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u) << "computing again says nothing more";

  // A municipality with a multiplier, then one that is not in the list.
  choose(w, "Monte Carasso di Sopra");
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.Label1[10]->text(), "Imposta comunale*, Monte Carasso di ... (85.0%)") << "cut to 17 characters";
  // 85 % of the simple tax of 10'851.00 is 9'223.35, and the municipal property tax of 1'000 comes
  // on top.
  EXPECT_EQ(w.VR[6]->text(), "10'223.35");
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  core::gFelder().Item(QStringLiteral("VGmdID")).Wert = core::Currency::fromInt(9999);
  // A second window is needed because the municipality is read while loading. It gives its own
  // message, so the count goes to 2: the message comes once per window, not once per run.
  canton::frmBerechnung elsewhere;
  elsewhere.Form_Load();
  EXPECT_EQ(elsewhere.Cmbo->currentIndex(), -1);
  EXPECT_EQ(elsewhere.VR[6]->text(), "");
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
}

TEST_F(TiCompanyWindow, ThePrintOutShowsItsRowsInItalian) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  struct Case {
    const char* name;
    bool holding;
    bool branch;
    const char* deduction;
    const char* row2;
    const char* capitalRow;
  };
  // For the holding, 0.15 per mille of the capital would be only about 185, so the 500.00 expected
  // shows a minimum at work. The other kinds print 1'851.00, the 1'851.85 of the full capital
  // without its fraction.
  const Case cases[] = {
      {"ordinary, no deduction", false, false, "", "Società di capitali e cooperative", "Imposta sul capitale 1.5‰ 1'851.00"},
      {"ordinary with a deduction", false, false, "10", "Società di capitali e cooperative", "Imposta sul capitale 1.5‰ 1'851.00"},
      {"holding", true, false, "", "Società holding, di domicilio o d'amministrazione", "Imposta sul capitale 0.15‰ 500.00"},
      // The branches' long text wraps within its column.
      {"branch", false, true, "", "per le succursali di società con sede in Svizzera e per le aziende",
       "Imposta sul capitale 1.5‰ 1'851.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be set before Form_Load, which chooses between the branch's and the company's view of
    // the return.
    core::gProjekt().Ausser = c.branch;
    canton::frmBerechnung w;
    w.Form_Load();
    w.SSCheck1->setChecked(c.holding);
    type(w, 0, "100000");
    type(w, 1, "100000");
    type(w, 2, "1234567");
    // An empty text clears the deduction, yet the holding still prints its deduction row, as
    // checked further down.
    type(w, 3, c.deduction);
    type(w, 6, "1000000");
    ASSERT_TRUE(w.Kalk());
    // Drucken runs inside the callback, so its result is carried out through this variable; it
    // stays false if the callback is not run.
    bool wentOut = false;
    const canton_testing::Printout out =
        canton_testing::printout(dir() + QStringLiteral("ti-firma.pdf"), [&] { wentOut = w.Drucken(true); });
    const QStringList& lines = out.lines;
    EXPECT_TRUE(wentOut);
    // The title starts 0.7 cm (about 20 points) below the top edge, not an inch.
    EXPECT_GT(canton_testing::firstWordTop(out.bbox), 15);
    EXPECT_LT(canton_testing::firstWordTop(out.bbox), 40);
    // These lines hold for all four cases, so amounts that differ between them, such as the
    // canton's profit tax, are left out here and checked below.
    canton_testing::expectInOrder(
        lines, {QStringLiteral("Calcolo imposta 2014 Cantone TI"), QString::fromUtf8(c.row2), QStringLiteral("Fiduciaria Ceresio SA"),
                QStringLiteral("Assoggettamento: 360 giorni"), QStringLiteral("Imposta cantonale Imposta federale diretta"),
                QStringLiteral("Sostanza immobiliare netta 1'000'000"), QStringLiteral("Utile netto imponibile 100'000"),
                QStringLiteral("Imposta sull'utile 9.0%"), QStringLiteral("Capitale imponibile 1'234'567"),
                QString::fromUtf8(c.capitalRow), QStringLiteral("Imposta cantonale semplice"),
                // The long Italian captions wrap in the first column.
                QStringLiteral("Imposta cantonale* (100.0%)"), QStringLiteral("Imposta comunale*, Castagneto"),
                QStringLiteral("(90.0%)"), QStringLiteral("Imposta di culto (0.0%)"), QStringLiteral("Onere fiscale"),
                QStringLiteral("(Cantone/Confederazione)"), QStringLiteral("Onere fiscale federale 8'500.00"),
                QStringLiteral("Onere fiscale totale"),
                QString::fromUtf8("* imposte immobiliari: imposte comunali 1‰, imposte cantonali 2‰ inclusa"),
                QStringLiteral("Calcolo provvisorio con riserva")});
    const int deductionRow = canton_testing::findLine(lines, QStringLiteral("Riduzione per partecipazioni, imposta"));
    // Compares both ways: the row must be there with a deduction or a holding, and must be missing
    // otherwise.
    EXPECT_EQ(deductionRow >= 0, *c.deduction != '\0' || c.holding) << "a holding's deduction is 100" << canton_testing::shown(lines);
    // The plain company's sums: 9'000 on the profit and 1'851 on the capital make 10'851. The
    // canton adds 2'000 property tax, 12'851.00; the municipality takes 90 %, 9'765.90, plus
    // 1'000. Together they are 23'616.90, and 32'116.90 with the federal 8'500.
    if (!c.holding && !c.branch && !*c.deduction) {
      canton_testing::expectInOrder(lines, {QStringLiteral("Imposta cantonale* (100.0%) 12'851.00"),
                                            QStringLiteral("Imposta comunale*, Castagneto 10'765.90"),
                                            QStringLiteral("Onere fiscale 23'616.90 8'500.00"),
                                            QStringLiteral("Onere fiscale totale 32'116.90")});
    }
    if (!c.holding && !c.branch) {
      // A deduction of 10 % lowers only the canton's side, 9 % of 90'000 being 8'100; the federal
      // tax stays at 8.5 % of the full 100'000.
      EXPECT_GE(canton_testing::findLine(lines, QStringLiteral("Imposta sull'utile 9.0% ") +
                                                    (*c.deduction ? QStringLiteral("8'100.00") : QStringLiteral("9'000.00")) +
                                                    QStringLiteral(" 8.5% 8'500.00")),
                0)
          << canton_testing::shown(lines);
    }
  }
}

}  // namespace
