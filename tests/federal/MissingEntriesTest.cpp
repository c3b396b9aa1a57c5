/*
 * Tests the notes that list the entries still missing in federal forms, each one string of heading
 * and lines. RecordingReader takes the place of the canton layer: when a check loads its form, the
 * reader logs the form key and pages and copies the fixture's stored arrays into the value store,
 * which the check then reads. A test therefore fills stored first, calls the check, and compares
 * the note with the language texts and the log with the expected load. The reader has to be
 * installed before a check runs and the previous layer put back afterwards.
 */
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "federal/MissingEntries.h"
#include "tests/federal/FederalFixture.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::FederalFixture;

const QString kBreak = QStringLiteral("\r\n");

// A canton reader that records what it was asked to load and loads a prepared form.
class RecordingReader : public core::CantonLayer {
 public:
  // calls and stored point into the fixture and are not owned. They must be set before the first
  // load, and they stay valid because TearDown takes the reader out of use while the fixture still
  // exists.
  QStringList* calls = nullptr;
  core::ValueArrays* stored = nullptr;
  bool fails = false;
  void KantonLesen(const QString& formKey, const QString& pages) override {
    *calls << formKey + QLatin1Char('|') + pages;
    // The arrays are filled before the error is thrown, so a failing load leaves values behind.
    // That lets a test tell whether the check empties them itself.
    core::valueStore().pages = *stored;
    if (fails) throw core::Error(3021, QStringLiteral("No current record."));
  }
};

class MissingEntriesTest : public FederalFixture {
 protected:
  void SetUp() override {
    FederalFixture::SetUp();
    auto reader = std::make_unique<RecordingReader>();
    reader->calls = &calls;
    reader->stored = &stored;
    reader_ = reader.get();
    previous_ = core::setCantonLayer(std::move(reader));
    core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Alpha SA"));
    core::gFelder().Add(QStringLiteral("PLZ"), QStringLiteral("1204"));
    core::gFelder().Add(QStringLiteral("Ort"), QStringLiteral("Genève"));
  }
  void TearDown() override {
    core::setCantonLayer(std::move(previous_));
    FederalFixture::TearDown();
  }
  // Form 103 with every entry present.
  void complete103() {
    stored.VA(0, 8) = QStringLiteral("1234567");
    stored.VA(0, 12) = QStringLiteral("31.12.2015");
    stored.VA(0, 38) = QStringLiteral("Genève, le 31.03.2016");
  }
  static QString line(const char* key) { return T(key) + kBreak; }
  static QString heading(const QString& name) { return T("Msg103Druck").replace(QStringLiteral("XXX"), name); }

  QStringList calls;
  core::ValueArrays stored = core::ValueStore().pages;
  std::unique_ptr<core::CantonLayer> previous_;
  RecordingReader* reader_ = nullptr;
};

// Guards the other tests: a key without text gives an empty string on both sides of a comparison,
// so a missing text would pass unseen there, and a heading without XXX would not show the form
// number.
TEST_F(MissingEntriesTest, TheLanguageFileHasTheTextsAndTheHeadingItsPlaceholder) {
  for (std::int16_t language = 1; language <= 3; ++language) {
    EXPECT_TRUE(core::GetSprachText(QStringLiteral("Msg103Druck"), language).contains(QStringLiteral("XXX")));
    EXPECT_FALSE(core::GetSprachText(QStringLiteral("Msg25Begünstigter"), language).isEmpty());
    EXPECT_FALSE(core::GetSprachText(QStringLiteral("Msg106Ertragsfälligkeit"), language).isEmpty());
  }
}

TEST_F(MissingEntriesTest, Form103) {
  complete103();
  // An amount of 0 brings in no further lines; further down, with 500 and an entry in VA(0,41),
  // three more are expected.
  stored.VN(0, 10) = QStringLiteral("0");
  EXPECT_EQ(federal::MissingEntriesForm103(0), QString());
  EXPECT_EQ(calls, QStringList{QStringLiteral("VSA VS|ABC-")});

  stored.VA(0, 8) = QStringLiteral("12a");
  EXPECT_EQ(federal::MissingEntriesForm103(0), heading(QStringLiteral("103")) + kBreak + line("Msg103Dossier"));

  stored.VN(0, 10) = QStringLiteral("500");
  stored.VA(0, 41) = QStringLiteral("\u00fc");
  calls.clear();
  // The argument picks the form: 0 is 103, loaded as VSA VS, 1 is 110, loaded as PGA PG, and 2
  // loads nothing. The log is cleared before each further call because it only grows.
  EXPECT_EQ(federal::MissingEntriesForm103(1), heading(QStringLiteral("110")) + kBreak + line("Msg103Dossier") +
                                                   line("Msg103DatumVersammlung") + line("Msg103DatumLeistung") +
                                                   line("Msg103Aufstellung"));
  EXPECT_EQ(calls, QStringList{QStringLiteral("PGA PG|ABC-")});

  calls.clear();
  federal::MissingEntriesForm103(2);
  EXPECT_TRUE(calls.isEmpty());
}

TEST_F(MissingEntriesTest, AFormNeverFilledInListsTheLinesOfEmptyFields) {
  core::gFelder().Item(QStringLiteral("PLZ")).Wert = QString();
  EXPECT_EQ(federal::MissingEntriesForm103(0), heading(QStringLiteral("103")) + kBreak + line("Msg103Dossier") +
                                                   line("Msg103PLZ") + line("Msg103EndeGJahr") +
                                                   line("Msg103DatumDruck"));
}

TEST_F(MissingEntriesTest, AFormThatCannotBeLoadedIsCheckedOnEmptyValues) {
  complete103();
  reader_->fails = true;
  EXPECT_EQ(federal::MissingEntriesForm103(0), heading(QStringLiteral("103")) + kBreak + line("Msg103Dossier") +
                                                   line("Msg103EndeGJahr") + line("Msg103DatumDruck"));
  // The reader had copied a full form before it threw, so empty values here mean that the check
  // cleared them. The note has no postcode line, since PLZ comes from gFelder and not from the
  // form.
  EXPECT_TRUE(core::VA()(0, 8).isEmpty());
}

TEST_F(MissingEntriesTest, WithAnOpenPageTheChecksReadTheValuesAsTheyStand) {
  core::gProjekt().FB = true;
  complete103();
  core::valueStore().pages = stored;
  // stored is emptied after the copy: if the check loaded the form despite FB, it would overwrite
  // the page values and report missing lines.
  stored = core::ValueStore().pages;
  EXPECT_EQ(federal::MissingEntriesForm103(0), QString());
  EXPECT_EQ(federal::MissingEntriesForm25().isEmpty(), false);
  EXPECT_TRUE(calls.isEmpty());
}

TEST_F(MissingEntriesTest, SheetsOfForm106And108) {
  for (int i : {23, 0, 1, 2, 3, 9, 21}) stored.VA(0, i) = QStringLiteral("1");
  stored.VN(0, 2) = QStringLiteral("30");
  // The sheet number in the heading is the number in the key plus one: Y03 gives 4 and M09 gives
  // 10, while the keys ending in A, VTA and M8A, give 1.
  const QString note = federal::MissingEntriesForm106(QStringLiteral("Y03"));
  EXPECT_EQ(calls, QStringList{QStringLiteral("Y03 VT|A---")});
  const QString expectedHeading = heading(QStringLiteral("106 ") + T("Blatt") + QStringLiteral(" 4"));
  EXPECT_TRUE(note.startsWith(expectedHeading + kBreak + kBreak + T("Msg106Schuldner") + kBreak)) << note.toStdString();
  EXPECT_TRUE(note.endsWith(line("Msg106Dividende")));

  // One empty field brings in a whole section with its own title, placed before the Schuldner
  // section that was there already.
  stored.VA(0, 9).clear();
  const QString both = federal::MissingEntriesForm106(QStringLiteral("VTA"));
  EXPECT_TRUE(both.startsWith(heading(QStringLiteral("106 ") + T("Blatt") + QStringLiteral(" 1")) + kBreak + kBreak +
                              T("Msg106Empfang") + kBreak + line("Msg106Frage") + kBreak + T("Msg106Schuldner")))
      << both.toStdString();

  calls.clear();
  const QString sheet = federal::MissingEntriesForm108(QStringLiteral("M8A"));
  EXPECT_EQ(calls, QStringList{QStringLiteral("M8A M8|A---")});
  EXPECT_TRUE(sheet.startsWith(heading(QStringLiteral("108 ") + T("Blatt") + QStringLiteral(" 1")))) << sheet.toStdString();
  EXPECT_TRUE(federal::MissingEntriesForm108(QStringLiteral("M09")).contains(T("Blatt") + QStringLiteral(" 10")));
}

TEST_F(MissingEntriesTest, Form7AsksForTheIssueDutyOnlyWithAnAmount) {
  stored.VA(0, 24) = QStringLiteral("42");
  stored.VA(0, 8) = QStringLiteral("01.01.2015");
  stored.VA(0, 9) = QStringLiteral("31.12.2015");
  EXPECT_EQ(federal::MissingEntriesForm7(), QString());
  EXPECT_EQ(calls, QStringList{QStringLiteral("EPA EP|A---")});
  stored.VN(0, 0) = QStringLiteral("1000");
  stored.VN(0, 13) = QStringLiteral("5");
  EXPECT_EQ(federal::MissingEntriesForm7(),
            heading(QStringLiteral("7")) + kBreak + line("Msg007Emissionabgabe") + line("Msg00VerzinsteKapital"));
}

TEST_F(MissingEntriesTest, Forms25And826) {
  for (int i : {0, 61, 79, 62, 63}) stored.VA(0, i) = QStringLiteral("x");
  stored.VN(0, 0) = QStringLiteral("2015");
  EXPECT_EQ(federal::MissingEntriesForm25(), QString());
  EXPECT_EQ(calls, QStringList{QStringLiteral("RVA RV|AB--")});
  stored.VA(0, 61).clear();
  EXPECT_EQ(federal::MissingEntriesForm25(), heading(QStringLiteral("25")) + kBreak + line("Msg25Bank"));

  calls.clear();
  for (int i : {10, 12, 13, 14}) stored.VA(0, i) = QStringLiteral("x");
  EXPECT_EQ(federal::MissingEntriesForm826(), heading(QStringLiteral("826")) + kBreak + line("Msg25Bic"));
  EXPECT_EQ(calls, QStringList{QStringLiteral("ZIA ZI|A---")});
}

TEST_F(MissingEntriesTest, AKeyWithoutTextGivesAnEmptyLine) {
  core::gProjekt().Pfad = dir();  // no language file: every text empty
  core::resetSprachTexts();
  // The heading is followed by one break and each missing entry ends in one: 1 + 6 = 7, the six
  // being the entries that Forms25And826 fills for a complete form 25.
  EXPECT_EQ(federal::MissingEntriesForm25(), QString(kBreak).repeated(7));
}

}  // namespace
