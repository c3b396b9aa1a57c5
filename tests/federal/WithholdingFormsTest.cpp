// The withholding-tax forms 103, 110, 102, 106, 108, 7, 25 and 826 on page arrays.
#include "core/Environment.h"
#include "core/Globals.h"
#include "exchange/PageCodeSymbols.h"
#include "federal/FormCalculations.h"
#include "federal/WithholdingBarcode.h"
#include "federal/WithholdingSteps.h"
#include "forms/Barcodes.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/federal/FederalFixture.h"
#include "tests/federal/TableContext.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using federal_testing::TableContext;

// Picture slots of a page that has (or lacks) the barcode placeholder.
class Pictures : public federal::PictureSlots {
 public:
  bool hasSlot = true;
  QStringList calls;
  // The name is compared without regard to case. Slot 3 is an arbitrary number that must reappear
  // in the recorded calls, and -1 means that the page has no such slot.
  int find(const QString& name) const override {
    return hasSlot && name.compare(QStringLiteral("estv.wmf"), Qt::CaseInsensitive) == 0 ? 3 : -1;
  }
  // The calls are kept as text in their order, so one list comparison checks the kind, slot, file
  // and number of calls.
  void load(int slot, const QString& file) override { calls << QStringLiteral("load %1 %2").arg(slot).arg(file); }
  void clear(int slot) override { calls << QStringLiteral("clear %1").arg(slot); }
  void redraw() override {}
};

// A renderer that records the content and writes a file, or fails and writes nothing.
class Renderer : public forms::BarcodeRoutines {
 public:
  // The interface returns nothing, so a failure can be noticed by the caller only from the missing
  // file.
  bool fails = false;
  QStringList contents;
  void DrawAztecSymbol(const QString& content, const QString& symbolName, const QString& comment, const QString& outputPath,
                       bool noComment) override {
    EXPECT_TRUE(symbolName.isEmpty() && comment.isEmpty() && noComment);
    // The content is noted before the failure, so a test can tell a failed drawing from one that
    // was not requested.
    contents << content;
    if (fails) return;
    QFile file(outputPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content need not be a picture, because Pictures records the file name and does not open
    // the file.
    file.write("symbol");
  }
};

// The real Aztec renderer behind the interface.
class AztecRenderer : public forms::BarcodeRoutines {
 public:
  void DrawAztecSymbol(const QString& content, const QString& symbolName, const QString& comment, const QString& outputPath,
                       bool noComment) override {
    exchange::DrawAztecSymbol(content, symbolName, comment, outputPath, noComment);
  }
};

// Installs a renderer for the barcode routines and returns a reference to it, so the test can
// change it and read its records.
template <typename T>
T& installed() {
  auto routines = std::make_unique<T>();
  // The reference is taken before the move, because the unique pointer is empty afterwards. It is
  // valid as long as these routines stay installed, at most until TearDown.
  T& kept = *routines;
  forms::setBarcodeRoutines(std::move(routines));
  return kept;
}

// Runs the calculations on page arrays held by the fixture. GoogleTest creates a new fixture
// object for each test, so values carry over between the calc calls of one test but not between
// tests.
class WithholdingForms : public federal_testing::FederalFixture {
 protected:
  void SetUp() override {
    FederalFixture::SetUp();
    // Geneva and page A of form VS are the starting point; tests set another canton, form or page
    // where the result depends on it.
    context.canton = QStringLiteral("GE");
    context.formCode = QStringLiteral("VS");
    context.pageLetter = QStringLiteral("A");
  }
  void TearDown() override {
    // Drops the installed renderer, so that a later test does not draw with it.
    forms::setBarcodeRoutines(nullptr);
    FederalFixture::TearDown();
  }

  // Each call makes a new run over the same arrays and context. The results of one calculation are
  // therefore the input of the next, as on a page that is recalculated after typing. Without
  // pictures the run gets a null pointer.
  void calc(void (*calculation)(federal::CalcRun&)) {
    federal::CalcRun run{form, main, context, pictures.get()};
    calculation(run);
  }
  // These short names return references, so tests write inputs and read results through them. The
  // first number is the page, counted from 0, the second the field.
  QString& A(int page, int i) { return form.VA(page, i); }
  QString& N(int page, int i) { return form.VN(page, i); }
  QString& R(int page, int i) { return form.VR(page, i); }
  QString& D(int page, int i) { return form.VD(page, i); }
  static QString symbolFile() { return core::GetTmpDir() + QStringLiteral("/EStVAztec.png"); }

  core::ValueArrays form = federal_testing::pageArrays();
  core::ValueArrays main = federal_testing::mainArrays();
  TableContext context;
  std::unique_ptr<Pictures> pictures;
};

TEST_F(WithholdingForms, TheSevenDigitNumberOfEveryForm) {
  // Digits are padded with zeros to seven places or cut after the seventh: 12345 gives 0012345 and
  // 12345678 gives 1234567. Text with a letter and an empty field stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"12345", "0012345"}, {"12345678", "1234567"}, {"A12", "A12"}, {"", ""}, {"1234567", "1234567"}};
  // The same rule must hold for each form that has such a number; CalcFormVT and CalcFormM8 have
  // two.
  const struct {
    void (*calculation)(federal::CalcRun&);
    int index;
  } fields[] = {{&federal::CalcFormVSPG, 8}, {&federal::CalcFormG2, 0},  {&federal::CalcFormVT, 23}, {&federal::CalcFormVT, 24},
                {&federal::CalcFormM8, 0},   {&federal::CalcFormM8, 12}, {&federal::CalcFormEP, 24}, {&federal::CalcFormZI, 7}};
  for (const auto& field : fields)
    for (const auto& [typed, shown] : cases) {
      A(0, field.index) = QLatin1String(typed);
      calc(field.calculation);
      EXPECT_EQ(A(0, field.index), QLatin1String(shown)) << field.index << " " << typed;
    }
}

TEST_F(WithholdingForms, Return103TaxIsRoundedHalfUpToFiveCentimesOnlyWithItsSwitch) {
  D(0, 11) = QStringLiteral("1");
  // 35% of 1000.10 is 350.035 and becomes 350.05; 1000.03 gives 350.0105 and becomes 350.00.
  // 1000.50 gives 350.175, exactly between two steps, and goes up to 350.20. An empty or
  // non-numeric amount empties the tax instead of giving zero.
  const std::pair<const char*, const char*> cases[] = {
      {"1000.10", "350.05"}, {"1000.03", "350.00"}, {"1000.50", "350.20"}, {"", ""}, {"abc", ""}};
  for (const auto& [amount, tax] : cases) {
    N(0, 10) = QLatin1String(amount);
    calc(&federal::CalcFormVSPG);
    EXPECT_EQ(N(0, 11), QLatin1String(tax)) << amount;
  }
  // With the switch off, the field belongs to the user and a new amount must not overwrite it.
  D(0, 11).clear();
  N(0, 10) = QStringLiteral("2000");
  N(0, 11) = QStringLiteral("typed");
  calc(&federal::CalcFormVSPG);
  EXPECT_EQ(N(0, 11), QStringLiteral("typed"));
}

TEST_F(WithholdingForms, Return103TotalsItsLinesAndTakesTheTaxOfTheSheets) {
  // These switches turn on the computed fields of the return: the total, its tax, the amount due
  // and the tax taken from the sheets.
  D(0, 10) = D(0, 11) = D(0, 12) = QStringLiteral("1");
  D(0, 8) = QStringLiteral("1");
  N(0, 1) = QStringLiteral("6000.40");
  N(0, 3) = QStringLiteral("3999.60");
  N(0, 9) = QStringLiteral("100");
  context.records = {{"VTA 0", TableContext::record({"10.40"})}, {"Y01 0", TableContext::record({"20.60"})},
                     {"V02 0", TableContext::record({"500"})}, {"M01 0", TableContext::record({"1.50"})}};
  calc(&federal::CalcFormVSPG);
  EXPECT_EQ(N(0, 10), QStringLiteral("10000"));  // each line rounded first
  EXPECT_EQ(N(0, 11), QStringLiteral("3500.00"));
  EXPECT_EQ(N(0, 8), QStringLiteral("33.00"));  // 10 + 21 + 2: the V sheets are not Geneva's
  // 3500 less 33 from the sheets and 100 in N(0,9).
  EXPECT_EQ(N(0, 12), QStringLiteral("3367"));

  context.canton = QStringLiteral("ZH");
  calc(&federal::CalcFormVSPG);
  // Outside Geneva the V sheets take the place of the Y sheets: 10 + 500 + 2. The 21 from Y01 no
  // longer counts.
  EXPECT_EQ(N(0, 8), QStringLiteral("512.00"));

  // Without the switch the typed value stays; missing records count 0.
  context.records.clear();
  // A "0" turns the switch off just as an empty field does.
  D(0, 8) = QStringLiteral("0");
  calc(&federal::CalcFormVSPG);
  EXPECT_EQ(N(0, 8), QStringLiteral("512.00"));
  D(0, 8) = QStringLiteral("1");
  calc(&federal::CalcFormVSPG);
  // A sum of zero is shown as an empty field.
  EXPECT_EQ(N(0, 8), QString());
}

TEST_F(WithholdingForms, Return103ShareLinesKindsAndCodes) {
  // Positive amounts get two decimals and an apostrophe between thousands, and a value below one
  // loses its leading zero. Zero, negative numbers and text stay as typed.
  const std::pair<const char*, const char*> amounts[] = {{"1234.5", "1'234.50"}, {"0.5", ".50"}, {"1234567.5", "1'234'567.50"},
                                                         {"0", "0"}, {"-5", "-5"}, {"Text", "Text"}};
  for (const auto& [typed, shown] : amounts) {
    A(0, 16) = QLatin1String(typed);
    calc(&federal::CalcFormVSPG);
    EXPECT_EQ(A(0, 16), QLatin1String(shown)) << typed;
  }
  A(0, 15) = QStringLiteral("Inhaberaktien");
  A(0, 18) = QStringLiteral("Simmrechtsaktien");
  A(0, 44) = QStringLiteral("old");
  calc(&federal::CalcFormVSPG);
  EXPECT_EQ(A(0, 18), QStringLiteral("Simmrechtsaktien")) << "only with D(0,14)";
  // The codes in A(0,43) and following are copied to D(0,15) and following, even when the kinds
  // are not evaluated.
  EXPECT_EQ(D(0, 16), QStringLiteral("old"));

  D(0, 14) = QStringLiteral("1");
  calc(&federal::CalcFormVSPG);
  // With the switch on, the misspelt kind is replaced by its full spelling and also gets its code.
  EXPECT_EQ(A(0, 18), QStringLiteral("Stimmrechtsaktien"));
  EXPECT_EQ(A(0, 43), QStringLiteral("0102"));
  EXPECT_EQ(A(0, 44), QStringLiteral("0103"));
  // The third line has no kind, so its code stays empty.
  EXPECT_EQ(A(0, 45), QString());
  EXPECT_EQ(D(0, 15), QStringLiteral("0102"));
  EXPECT_EQ(D(0, 16), QStringLiteral("0103"));

  // With the lines kept in the schedule the switches keep their own values.
  D(0, 20) = QStringLiteral("1");
  D(0, 15) = QStringLiteral("mine");
  calc(&federal::CalcFormVSPG);
  EXPECT_EQ(D(0, 15), QStringLiteral("mine"));
}

TEST_F(WithholdingForms, Return103HeaderDatesAndPageC) {
  context.address = {"Alpha SA", "Rue du Lac 1", "", "1204 Genève", ""};
  context.columns = {{"BeginnGJahr", "01.01.2015"}, {"EndeGJahr", "31.12.2015"}, {"Zustandig", "Anne"}, {"TelGSt", "022"}};
  core::runState().gDefaultPlace = QStringLiteral("Genève");
  A(0, 8) = QStringLiteral("1234567");
  A(0, 13) = QStringLiteral("1.3.2015");
  // Neither day nor month exists. Such a date is reported and then emptied, while 1.3.2015 above
  // is completed to 01.03.2015.
  A(0, 14) = QStringLiteral("32.13.2015");
  D(0, 1) = D(0, 9) = D(0, 12) = QStringLiteral("1");
  D(2, 0) = D(2, 1) = D(2, 2) = QStringLiteral("1");
  D(1, 2) = QStringLiteral("1");
  N(0, 11) = QStringLiteral("350.05");
  // The answer must be waiting before the calculation starts, because the message box opens during
  // it.
  dialogs().msgBoxAnswers = {1};
  N(1, 0) = QStringLiteral("1.6");
  N(1, 7) = QStringLiteral("2.4");
  calc(&federal::CalcFormVSPG);
  EXPECT_EQ(A(0, 0), QStringLiteral("Alpha SA"));
  EXPECT_EQ(A(0, 39), QStringLiteral("Genève"));
  EXPECT_EQ(A(0, 7), QStringLiteral("Anne"));
  EXPECT_EQ(A(0, 6), QStringLiteral("022"));
  EXPECT_EQ(A(0, 11), QStringLiteral("01.01.2015"));
  EXPECT_EQ(A(0, 12), QStringLiteral("31.12.2015"));
  EXPECT_EQ(A(0, 13), QStringLiteral("01.03.2015"));
  EXPECT_EQ(A(0, 14), QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("32.13.2015")));
  EXPECT_EQ(N(1, 8), QStringLiteral("4"));
  EXPECT_EQ(A(2, 0), QStringLiteral("1234567"));
  // The digits are set in groups of five from the right, so numbers run across the gaps. 103 ends
  // as the 03 that opens the third group, and 1234567 follows directly.
  EXPECT_EQ(A(2, 1), QStringLiteral("3  11251  03123  45671"));
  // With nothing to deduct, the amount due equals the tax. Page C repeats it.
  EXPECT_EQ(N(0, 12), QStringLiteral("350.05"));
  EXPECT_EQ(N(2, 0), QStringLiteral("350.05"));

  context.formCode = QStringLiteral("PG");
  calc(&federal::CalcFormVSPG);
  // For form 110 the same place reads 10, the last two digits of its number.
  EXPECT_EQ(A(2, 1).mid(10, 2), QStringLiteral("10"));
}

// Follows the symbol through the calculation: the data string is built, the renderer writes the
// file, and the file is loaded into the slot. Each stage is then made to fail or drop out.
TEST_F(WithholdingForms, TheSymbolOfPageAIsRedrawnAtEachCalculation) {
  auto& renderer = installed<Renderer>();
  pictures = std::make_unique<Pictures>();
  A(0, 8) = QStringLiteral("1234567");
  // The year has two digits on purpose, so that the typed date differs from the one the
  // calculation writes back.
  A(0, 12) = QStringLiteral("31.12.15");
  D(0, 12) = QStringLiteral("1");
  N(0, 11) = QStringLiteral("350.05");
  calc(&federal::CalcFormVSPG);
  ASSERT_EQ(renderer.contents.size(), 1);
  // With the amount due of this run, and the date as typed before it is written in full.
  EXPECT_EQ(N(0, 12), QStringLiteral("350.05"));
  EXPECT_EQ(renderer.contents.front().mid(13, 6), QStringLiteral("311215"));
  // 350.05 is 35005 centimes. The amount begins at 23 instead of 35 because the two other dates
  // are empty and 12 characters drop out.
  EXPECT_EQ(renderer.contents.front().mid(23, 11), QStringLiteral("00000035005"));
  // The expected text is built from a copy of the calculated page with the typed date put back,
  // because form already holds the full date by now.
  EXPECT_EQ(renderer.contents.front(), federal::buildWithholdingBarcode(QStringLiteral("VSA"), [&] {
              core::ValueArrays typed = form;
              typed.VA(0, 12) = QStringLiteral("31.12.15");
              return typed;
            }(), std::nullopt));
  EXPECT_EQ(pictures->calls, QStringList{QStringLiteral("load 3 ") + symbolFile()});

  // A renderer that fails leaves the slot empty, although the earlier file existed.
  renderer.fails = true;
  pictures->calls.clear();
  calc(&federal::CalcFormVSPG);
  EXPECT_EQ(pictures->calls, QStringList{QStringLiteral("clear 3")});
  EXPECT_FALSE(QFile::exists(symbolFile()));

  // Other pages draw nothing; a page without the slot reports nothing.
  renderer.fails = false;
  context.pageLetter = QStringLiteral("B");
  pictures->calls.clear();
  calc(&federal::CalcFormVSPG);
  EXPECT_TRUE(pictures->calls.isEmpty());
  // Still two: the first drawing and the failed one. Page B added none.
  EXPECT_EQ(renderer.contents.size(), 2);
  context.pageLetter = QStringLiteral("A");
  // A page without the placeholder is a normal case, so there is neither a picture call nor a
  // message.
  pictures->hasSlot = false;
  calc(&federal::CalcFormVSPG);
  EXPECT_TRUE(pictures->calls.isEmpty());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(WithholdingForms, ABlankSymbolTextClearsTheSlot) {
  auto& renderer = installed<Renderer>();
  Pictures page;
  federal::ShowWithholdingSymbol(QStringLiteral("  "), &page);
  EXPECT_EQ(page.calls, QStringList{QStringLiteral("clear 3")});
  // Blank text is caught before drawing, so the renderer is not called.
  EXPECT_TRUE(renderer.contents.isEmpty());
  // A run without pictures passes null; the call just has to return.
  federal::ShowWithholdingSymbol(QString(), nullptr);
}

// Checks the whole way with the real renderer: the picture file is read back with ZXing and must
// give the same text.
TEST_F(WithholdingForms, TheRenderedSymbolReadsAsTheBarcodeData) {
  installed<AztecRenderer>();
  pictures = std::make_unique<Pictures>();
  A(0, 8) = QStringLiteral("1234567");
  A(0, 12) = QStringLiteral("31.12.2015");
  A(0, 13) = QStringLiteral("15.04.2015");
  A(0, 14) = QStringLiteral("20.04.2015");
  N(0, 12) = QStringLiteral("3500.00");
  // The data can be built before the calculation because no switch is on: the typed amount due
  // stays, and the dates are already written in full.
  const QString data = federal::buildWithholdingBarcode(QStringLiteral("VSA"), form, std::nullopt);
  ASSERT_EQ(data.size(), 156);
  calc(&federal::CalcFormVSPG);
  // Without a written file the reading below would have nothing to work on, so the test stops here
  // on failure.
  ASSERT_EQ(pictures->calls, QStringList{QStringLiteral("load 3 ") + symbolFile()});
  const ZXing::Result result = exchange_testing::readSymbol(QImage(symbolFile()));
  ASSERT_TRUE(result.isValid());
  EXPECT_EQ(QString::fromStdString(result.text()), data);
}

// Unlike form 103, this return needs no switch for its tax; the switches set below belong to pages
// B and C.
TEST_F(WithholdingForms, Return102AlwaysComputesItsTax) {
  context.formCode = QStringLiteral("G2");
  N(0, 0) = QStringLiteral("100.10");
  N(0, 2) = QStringLiteral("0.25");
  N(0, 7) = QStringLiteral("5");
  A(0, 0) = QStringLiteral("1234567");
  A(0, 10) = QStringLiteral("31.12.2015");
  A(0, 9) = QStringLiteral("kept");
  D(1, 1) = D(2, 0) = D(2, 1) = D(2, 2) = QStringLiteral("1");
  N(1, 0) = QStringLiteral("0.5");
  N(1, 3) = QStringLiteral("0.25");
  context.columns = {{"EndeGJahr", "31.12.2015"}};
  calc(&federal::CalcFormG2);
  // The sum of 100.10 and 0.25 keeps its centimes.
  EXPECT_EQ(R(0, 0), QStringLiteral("100.35"));
  // 35% of 100.35 is 35.1225, rounded to 35.10. Less the 5 in N(0,7) this leaves 30.1, which is
  // written without a closing zero.
  EXPECT_EQ(N(0, 6), QStringLiteral("35.10"));
  EXPECT_EQ(N(0, 1), QStringLiteral("30.1"));
  EXPECT_EQ(A(0, 9), QStringLiteral("31.12.2015"));
  EXPECT_EQ(N(1, 8), QStringLiteral("0.75"));
  EXPECT_EQ(A(2, 0), QStringLiteral("1234567"));
  // The same place as on form 103, now with the 02 of 102 and the start of the number.
  EXPECT_EQ(A(2, 1).mid(10, 5), QStringLiteral("02123"));
  EXPECT_EQ(N(2, 0), QStringLiteral("30.1"));

  // Its date is emptied silently; an empty sum leaves the tax empty.
  A(0, 10) = QStringLiteral("no date");
  N(0, 0).clear();
  N(0, 2).clear();
  calc(&federal::CalcFormG2);
  EXPECT_EQ(A(0, 10), QString());
  EXPECT_EQ(R(0, 0), QString());
  EXPECT_EQ(N(0, 6), QString());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Both forms use the same field numbers for different things, so the arrays are replaced between
// the two halves.
TEST_F(WithholdingForms, Form106SheetsAndForm108Rates) {
  N(0, 4) = QStringLiteral("1000.10");
  N(0, 2) = QStringLiteral("12.9");
  A(0, 23) = QStringLiteral("123");
  A(0, 24) = QStringLiteral("7654321");
  calc(&federal::CalcFormVT);
  EXPECT_EQ(N(0, 5), QString()) << "only with D(0,1)";
  // The fraction is cut off, not rounded: 12.9 gives 12.
  EXPECT_EQ(N(0, 2), QStringLiteral("12"));
  // The next sheet line takes the number in its seven-digit form, after the padding of A(0,23).
  EXPECT_EQ(A(0, 25), QStringLiteral("0000123"));
  EXPECT_EQ(A(0, 26), QStringLiteral("7654321"));
  D(0, 1) = QStringLiteral("1");
  // February has no 31st, so a date that looks well formed is still rejected, with one message.
  A(0, 20) = QStringLiteral("31.02.2015");
  dialogs().msgBoxAnswers = {1};
  calc(&federal::CalcFormVT);
  // 35% of 1000.10 is 350.035, rounded as on form 103.
  EXPECT_EQ(N(0, 5), QStringLiteral("350.05"));
  EXPECT_EQ(A(0, 20), QString());
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);

  form = federal_testing::pageArrays();
  D(0, 1) = QStringLiteral("1");
  // Half a franc is rounded away from zero, so -2.5 becomes -3.
  N(0, 1) = QStringLiteral("-2.5");
  // The tax uses the typed rate in percent and is empty without one. 12.5% of 333 is 41.625,
  // exactly between two steps, and goes up to 41.65.
  const std::tuple<const char*, const char*, const char*> rates[] = {
      {"1000", "15", "150.00"}, {"1000", "", ""}, {"1000.10", "35", "350.05"}, {"333", "12.5", "41.65"}};
  for (const auto& [amount, rate, tax] : rates) {
    N(0, 2) = QLatin1String(amount);
    N(0, 3) = QLatin1String(rate);
    calc(&federal::CalcFormM8);
    EXPECT_EQ(N(0, 4), QLatin1String(tax)) << amount << " " << rate;
  }
  EXPECT_EQ(N(0, 1), QStringLiteral("-3"));
}

TEST_F(WithholdingForms, Form7TaxesEachBaseAndKeepsATypedTotal) {
  N(0, 11) = QStringLiteral("100.07");
  N(0, 8) = QStringLiteral("500.6");
  N(0, 9) = QStringLiteral("100.2");
  N(0, 0) = QStringLiteral("10.5");
  A(0, 24) = QStringLiteral("42");
  calc(&federal::CalcFormEP);
  // 35% of 100.07 is 35.0245, just below the middle between 35.00 and 35.05, so it goes down. The
  // two empty bases give a tax of 0.00, not an empty field.
  EXPECT_EQ(N(0, 5), QStringLiteral("35.00"));
  EXPECT_EQ(N(0, 6), QStringLiteral("0.00"));
  EXPECT_EQ(N(0, 7), QStringLiteral("0.00"));
  EXPECT_EQ(R(0, 2), QStringLiteral("35"));
  EXPECT_EQ(N(0, 18), QStringLiteral("35"));
  // Each value is rounded before subtracting: 501 - 100 = 401. Rounding the difference 400.4
  // afterwards would give 400.
  EXPECT_EQ(R(0, 0), QStringLiteral("401"));
  EXPECT_EQ(N(0, 1), QStringLiteral("401"));
  // Here 10.5 rounds up to 11 and is added to the 401.
  EXPECT_EQ(R(0, 1), QStringLiteral("412"));
  EXPECT_EQ(A(2, 0), QStringLiteral("0000042"));

  // Without a tax the sum is empty, and then the typed total is left alone. Earlier the sum of 35
  // was carried into it.
  N(0, 11).clear();
  N(0, 18) = QStringLiteral("typed");
  calc(&federal::CalcFormEP);
  EXPECT_EQ(N(0, 5), QStringLiteral("0.00"));
  EXPECT_EQ(R(0, 2), QString());
  EXPECT_EQ(N(0, 18), QStringLiteral("typed"));
}

// Takes one page through three states: details from the master data, a typed IBAN that is wrong,
// and the refund.
TEST_F(WithholdingForms, Form25BankDetailsIbanAndRefund) {
  context.columns = {{"Bank", "Banque du Lac"}, {"IBANNr", "CH9300762011623852957"}, {"KontoInhaber", "Alpha SA"},
                     {"Filiale", "Genève"}};
  N(0, 0) = QStringLiteral("2015.5");
  A(0, 59) = QStringLiteral("123456789");
  // The switch brings in the bank details. The IBAN arrives without blanks and is shown in groups
  // of four.
  D(0, 80) = QStringLiteral("1");
  calc(&federal::CalcFormRV);
  EXPECT_EQ(A(0, 60), QStringLiteral("Banque du Lac"));
  EXPECT_EQ(A(0, 79), QStringLiteral("CH93 0076 2011 6238 5295 7"));
  EXPECT_EQ(A(0, 62), QStringLiteral("Alpha SA"));
  EXPECT_EQ(A(0, 63), QStringLiteral("Genève"));
  // The year is cut to a whole number.
  EXPECT_EQ(N(0, 0), QStringLiteral("2015"));
  EXPECT_EQ(A(0, 59), QStringLiteral("1234567"));

  // The switch goes off first, otherwise the stored IBAN would replace the typed one before it is
  // checked.
  D(0, 80).clear();
  // Only the last digit differs from the valid number above, so the length and country code still
  // fit and the check digits must reveal the error.
  A(0, 79) = QStringLiteral("CH9300762011623852958");
  dialogs().msgBoxAnswers = {1};
  calc(&federal::CalcFormRV);
  EXPECT_EQ(A(0, 79), QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, T("Ungültige IBAN"));

  N(0, 4) = QStringLiteral("100.10");
  N(0, 22) = QStringLiteral("200");
  N(0, 23) = QStringLiteral("0.5");
  N(0, 24) = QStringLiteral("112.33");
  A(0, 13) = QStringLiteral("no date");
  D(0, 2) = D(0, 3) = QStringLiteral("1");
  calc(&federal::CalcFormRV);
  // 100.10 + 200 + 0.5.
  EXPECT_EQ(R(0, 0), QStringLiteral("300.6"));
  // 35% of 300.60 is 105.21, rounded to 105.20. Less the 112.33 already entered this is -7.13,
  // which becomes -7.15; a negative result is kept.
  EXPECT_EQ(N(0, 25), QStringLiteral("105.20"));
  EXPECT_EQ(N(0, 26), QStringLiteral("-7.15"));
  EXPECT_EQ(A(0, 13), QString());
  // The one message is still that of the IBAN.
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u) << "its dates are checked silently";
}

TEST_F(WithholdingForms, Form826PaymentDetailsByItsCheckBoxes) {
  context.columns = {{"Bank", "Banque"}, {"ClearNr", "762"}, {"KontoInhaber", "Alpha SA"}, {"Filiale", "Genève"},
                     {"IBANNr", "CH93 0076"}, {"BankkontoNr", "12-345"}};
  D(0, 2) = QStringLiteral("1");
  // The first column is the box for the account, the second the box for the IBAN. With both ticked
  // the IBAN wins; the account number appears only when its box alone is ticked.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ü", "ü", "CH93 0076"}, {"ü", "", "12-345"}, {"", "ü", "CH93 0076"}};
  for (const auto& [account, iban, shown] : cases) {
    A(0, 51) = QString::fromUtf8(account);
    A(0, 52) = QString::fromUtf8(iban);
    calc(&federal::CalcFormZI);
    EXPECT_EQ(A(0, 12), QString::fromUtf8(shown)) << account << "|" << iban;
    EXPECT_EQ(A(0, 10), QStringLiteral("Banque"));
    EXPECT_EQ(A(0, 14), QStringLiteral("Genève"));
  }
  A(0, 51).clear();
  A(0, 52).clear();
  A(0, 14) = QStringLiteral("kept");
  calc(&federal::CalcFormZI);
  // With neither box ticked the payment details are emptied, but the branch in A(0,14) is left as
  // it is.
  for (int i = 10; i <= 13; ++i) EXPECT_EQ(A(0, i), QString()) << i;
  EXPECT_EQ(A(0, 14), QStringLiteral("kept"));

  D(0, 1) = QStringLiteral("1");
  context.columns.insert(QStringLiteral("Zustandig"), QStringLiteral("Anne"));
  context.columns.insert(QStringLiteral("TelGSt"), QStringLiteral("022 1"));
  calc(&federal::CalcFormZI);
  EXPECT_EQ(A(0, 9), QStringLiteral("Anne"));
  EXPECT_EQ(A(0, 8), QStringLiteral("022 1"));
  // Once these columns are filled, they take precedence over the contact person and telephone
  // number used before. The name is put together as surname and first name.
  context.columns.insert(QStringLiteral("VerTel"), QStringLiteral("022 2"));
  context.columns.insert(QStringLiteral("VerName"), QStringLiteral("Muster"));
  context.columns.insert(QStringLiteral("VerVorname"), QStringLiteral("Paul"));
  calc(&federal::CalcFormZI);
  EXPECT_EQ(A(0, 9), QStringLiteral("Muster Paul"));
  EXPECT_EQ(A(0, 8), QStringLiteral("022 2"));

  N(0, 6) = QStringLiteral("10.5");
  N(0, 42) = QStringLiteral("1");
  N(0, 43) = QStringLiteral("0.25");
  N(0, 45) = QStringLiteral("11.75");
  A(0, 46) = QStringLiteral("1.1.2015");
  calc(&federal::CalcFormZI);
  // 10.5 + 1 + 0.25. N(0,45) holds the same amount, and R(0,1) comes out empty rather than as a
  // zero.
  EXPECT_EQ(R(0, 0), QStringLiteral("11.75"));
  EXPECT_EQ(R(0, 1), QString());
  EXPECT_EQ(A(0, 46), QStringLiteral("01.01.2015"));
}

}  // namespace
