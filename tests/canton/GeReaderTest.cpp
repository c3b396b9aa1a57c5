/*
 * Checks how the Geneva layer fills a form's shared value arrays when the form is read. A test
 * puts values into VA and VD, or into GHVA and GHVD for the main return, optionally saves them and
 * empties the store, then reads the form through the canton layer and compares single cells by
 * page and index. Master data comes from the Felder collection and print settings from the global
 * project, so both must be set before the read that uses them. The expectations separate cells
 * that are preset only when blank from cells that are overwritten on reading.
 */
#include "canton/ge/GeCantonLayer.h"
#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "tests/canton/Recorders.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A ticked box holds exactly this one-character string; an unticked one is expected to be empty.
const QString kTick(QChar(252));

// An open return with the demo company's master data, the Geneva reader and the pages of the
// forms read below in the catalogue.
class GeReader : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    // Naming std::pair on the first entry fixes the element type, so the other entries can be
    // plain braces.
    for (const auto& [column, value] : {std::pair{"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"},
                                        {"RegisterNr", "CH-660-0000001-1"}, {"LaufNr", "20150042"},
                                        {"Bank", "Banque Cantonale"}, {"KontoInhaber", "Association Léman"},
                                        {"IBANNr", "CH5600000000000000001"}})
      core::gFelder().Add(QLatin1String(column), QString::fromUtf8(value));
    for (const auto& [group, code, pages] : {std::tuple{"QEA", "QE", "A---"}, {"HJS", "HJ", "ABCD"},
                                             {"B3L", "B3", "A---"}, {"IBS", "IB", "ABCD"}, {"CAA", "CA", "A---"},
                                             {"BCA", "BC", "A---"}, {"VES", "VE", "ABCD"}}) {
      // Each position of the pages string is a page letter or a dash for no page: "A---" adds one
      // page, "ABCD" four.
      for (const QChar letter : QLatin1String(pages)) {
        if (letter == QLatin1Char('-')) continue;
        core::TaxForm& form = addPage(QLatin1String(group), QLatin1String(code), letter, QLatin1String(pages), false);
        // The cells the tests use on these forms stay below these numbers; the highest are VA 52
        // and VD 89.
        form.AnzVA = 60;
        form.AnzVN = 10;
        form.AnzVD = 90;
      }
    }
  }

  // Saves the shared arrays as the form's stored values and empties the store.
  static void store(const char* code, const char* group, const char* pages) {
    core::Speichern(false, QLatin1String(code), QLatin1String(group), QLatin1String(pages), true, true, true, true);
    // Emptying the arrays after saving means a later read can find the values only in storage, not
    // as leftovers in memory.
    core::resetValueStore();
  }
  static void read(const char* formKey, const char* pages) {
    core::cantonLayer().KantonLesen(QLatin1String(formKey), QLatin1String(pages));
  }
};

TEST_F(GeReader, ANewMainReturnStartsLinkedWithTheMasterData) {
  core::ValueArray& va = core::GHVA();
  core::ValueArray& vd = core::GHVD();
  vd(0, 3) = QStringLiteral("Genève");
  vd(0, 4) = QStringLiteral("1204");
  read("GHS GH", "ABCD");
  // Each tuple is a page with its first and last linked cell. The two checks after the loop look
  // just outside such ranges: cell 0 of page 2 and cell 10 of page 3 must stay empty.
  for (const auto& [page, first, last] : {std::tuple{0, 0, 1}, {1, 0, 34}, {2, 1, 28}, {3, 1, 9}})
    for (int i = first; i <= last; ++i) EXPECT_EQ(vd(page, i), "1") << page << ' ' << i;
  EXPECT_EQ(vd(2, 0), "");
  EXPECT_EQ(vd(3, 10), "");
  EXPECT_EQ(va(0, 16), "Genève");
  EXPECT_EQ(va(0, 18), "1204");
  EXPECT_EQ(va(0, 31), "01.01.2014");
  EXPECT_EQ(va(0, 32), "31.12.2014");
  EXPECT_EQ(va(0, 15), "CH-660-0000001-1");
  EXPECT_EQ(va(0, 51), "20150042");
}

TEST_F(GeReader, TheMainFormStepKeepsWhatTheUserChoseAndRewritesTheMasterData) {
  core::ValueArray& va = core::GHVA();
  core::ValueArray& vd = core::GHVD();
  // The place differs from the one in VD, so the check shows that a filled cell wins. Cells 31 and
  // 33 start with the same date, yet only 33 is rewritten from the master data.
  va(0, 16) = QStringLiteral("Carouge");
  vd(0, 3) = QStringLiteral("Genève");
  va(0, 31) = QStringLiteral("01.07.2013");
  va(0, 33) = QStringLiteral("01.07.2013");
  va(0, 15) = QStringLiteral("getippt");
  // Two switches on the same page start at "0": cell 0 is forced back to "1", while cell 5 keeps
  // the user's choice.
  vd(1, 0) = QStringLiteral("0");
  vd(1, 5) = QStringLiteral("0");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(va(0, 16), "Carouge");
  EXPECT_EQ(va(0, 33), "01.01.2014");
  EXPECT_EQ(va(0, 31), "01.07.2013");
  EXPECT_EQ(va(0, 32), "31.12.2014");
  EXPECT_EQ(va(0, 15), "CH-660-0000001-1");
  EXPECT_EQ(vd(1, 0), "1");
  EXPECT_EQ(vd(1, 5), "0");

  // Without an open return the presets still run and the fields keep their values.
  core::resetFelder();
  va(0, 15) = QStringLiteral("getippt");
  vd(0, 0).clear();
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(va(0, 15), "getippt");
  EXPECT_EQ(vd(0, 0), "1");
}

TEST_F(GeReader, TheAssociationsFirstPageShowsBankHolderAndIban) {
  // A leading CH is dropped in any mix of case, while an LI number is shown whole. The empty case
  // comes last, so the cell must end up blank although the previous read filled it.
  struct Case {
    const char* iban;
    const char* shown;
  } const cases[] = {{"CH5600000000000000001", "5600000000000000001"},
                     {"ch5600000000000000001", "5600000000000000001"},
                     {"Ch5600000000000000001", "5600000000000000001"},
                     {"LI2100000000000000001", "LI2100000000000000001"},
                     {"", ""}};
  for (const Case& c : cases) {
    core::gFelder().Item(QStringLiteral("IBANNr")).Wert = QString::fromLatin1(c.iban);
    read("VES VE", "ABCD");
    EXPECT_EQ(core::VA()(0, 39), QLatin1String(c.shown)) << c.iban;
  }
  EXPECT_EQ(core::VA()(0, 49), "20150042");
  EXPECT_EQ(core::VA()(0, 51), "");
  EXPECT_EQ(core::VA()(0, 37), "Banque Cantonale");
  EXPECT_EQ(core::VA()(0, 38), "Association Léman");
  EXPECT_EQ(core::VD()(3, 8), "1");
  EXPECT_EQ(core::VD()(3, 9), "");
}

TEST_F(GeReader, QeRebuildsItsTicksFromTheStoredRowCodes) {
  // The explicit reference return type matters: plain auto would return a copy, and the
  // assignments below would not reach the arrays.
  const auto va = [](int page, int index) -> QString& { return core::VA()(page, index); };
  const auto vd = [](int page, int index) -> QString& { return core::VD()(page, index); };
  const char* codes[] = {"C", "N", "G", "X", ""};
  for (int row = 0; row < 5; ++row) {
    vd(0, row + 1) = QLatin1String(codes[row]);
    // All three boxes of a row are ticked before saving, so the read must clear wrong ticks as
    // well as set the right one. Row 1 uses cells 7 to 9; its code N belongs to box 1, so only
    // cell 8 stays ticked.
    for (int box = 0; box < 3; ++box) va(0, 5 * row + 2 + box) = kTick;
  }
  va(0, 52) = QStringLiteral("keep");
  store("QE", "QEA", "A---");
  read("QEA QE", "A---");
  // The expected box per row, with -1 for none: an unknown code and an empty one both leave the
  // row without a tick.
  const int ticked[] = {0, 1, 2, -1, -1};
  for (int row = 0; row < 5; ++row)
    for (int box = 0; box < 3; ++box)
      EXPECT_EQ(va(0, 5 * row + 2 + box), box == ticked[row] ? kTick : QString()) << row << ' ' << box;
  EXPECT_EQ(va(0, 52), "keep");
  EXPECT_EQ(vd(0, 0), "1");
}

TEST_F(GeReader, ReadStepsPresetBlankCellsOrResetThemAlways) {
  // A switch cell by page and index, and its text.
  struct Cell {
    int page;
    int index;
    const char* text;
  };
  // Stored cells are saved before the read, and the read cells are what must be found afterwards.
  // In the HJ case a stored "0" in cell 3 turns into "1", the one in cell 17 survives, and blank
  // cell 16 is preset to "1".
  const struct {
    const char* why;
    const char* code;
    const char* group;
    const char* pages;
    std::vector<Cell> stored;
    std::vector<Cell> read;
  } cases[] = {
      {"HJ: page B keeps a typed-over cell only in 16..20", "HJ", "HJS", "ABCD", {{1, 3, "0"}, {1, 17, "0"}},
       {{1, 3, "1"}, {1, 17, "0"}, {1, 16, "1"}, {0, 41, ""}}},
      {"B3 clears two cells and leaves cell 3 alone", "B3", "B3L", "A---", {{0, 31, "x"}, {0, 32, "y"}},
       {{0, 31, ""}, {0, 32, ""}, {0, 3, ""}, {0, 2, "1"}, {0, 89, "1"}}},
      {"IB's cells are always reset", "IB", "IBS", "ABCD", {{0, 5, "0"}, {3, 15, "0"}},
       {{0, 5, "1"}, {3, 15, "1"}, {3, 16, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Without this, cells filled by the previous case's read would be saved as values of the next
    // form.
    core::resetValueStore();
    for (const Cell& cell : c.stored) core::VD()(cell.page, cell.index) = QLatin1String(cell.text);
    store(c.code, c.group, c.pages);
    core::cantonLayer().KantonLesen(QLatin1String(c.group) + QLatin1Char(' ') + QLatin1String(c.code), QLatin1String(c.pages));
    for (const Cell& cell : c.read) EXPECT_EQ(core::VD()(cell.page, cell.index), cell.text) << cell.page << ' ' << cell.index;
  }
}

TEST_F(GeReader, PlaceAndDateComeOnlyDuringAPrintRun) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Genève");
  p.DruckDate = QStringLiteral("30.06.2016");
  p.Sprachwahl = 2;
  core::VA()(0, 8) = QStringLiteral("stored");
  store("CA", "CAA", "A---");
  read("CAA CA", "A---");
  EXPECT_EQ(core::VA()(0, 8), "stored");
  // The stored text is still the one saved above; with FD set, the same read now replaces it with
  // place and date.
  p.FD = true;
  read("CAA CA", "A---");
  EXPECT_EQ(core::VA()(0, 8), "Genève, le 30.06.2016");
  read("BCA BC", "A---");
  EXPECT_EQ(core::VA()(0, 2), "Genève, le 30.06.2016");
  EXPECT_EQ(core::VD()(0, 0), "1");
  // The project is global, so the flag is taken back; the EXPECT checks above do not abort, so a
  // failed one still reaches this line.
  p.FD = false;
}

TEST_F(GeReader, AbRunsOnlyTheFederalStep) {
  auto federal = std::make_unique<canton_testing::RecordingFederalForms>();
  // The reference is taken before ownership moves away. It stays valid until the forms are reset
  // at the end, so the calls must be checked before that.
  canton_testing::RecordingFederalForms& calls = *federal;
  core::setFederalForms(std::move(federal));
  read("ABS AB", "A---");
  // QE is read as a counterexample: it must add no entry to the recorded calls.
  read("QEA QE", "A---");
  EXPECT_EQ(calls.calls, QStringList{"ReadFederalForm(AB)"});
  core::setFederalForms(nullptr);
}

}  // namespace
