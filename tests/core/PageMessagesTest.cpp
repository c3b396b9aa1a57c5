/*
 * Checks how page messages travel from text files into the value store. ReadPageErrFile loads the
 * lines of a form's files into gPageErrTexts, one list per page; SetPageMessage then completes a
 * line and writes it to VD or GHVD at the index given by the line's first three digits. The table,
 * the values and the record of reported faults are shared state, so the fixture resets the values
 * and the record before each test, and reading must come before setting.
 */
#include "core/PageMessages.h"

#include "core/ActionLog.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class PageMessages : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir()).setMMFPfad(dir());
    core::resetValueStore();
    // A fault is reported once only, so a record left by an earlier test would swallow an expected
    // message.
    core::resetPageMessageReports();
  }
  void TearDown() override {
    core::resetPageMessageReports();
    CoreFixture::TearDown();
  }
  // The name is appended directly, so dir() must end with a separator. WriteOnly replaces earlier
  // content, and the QFile destructor flushes and closes before the reader runs.
  void file(const QString& name, const QByteArray& bytes) {
    QFile f(dir() + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

TEST_F(PageMessages, LinesAreCompletedAndWrittenIntoTheirHiddenValue) {
  // The e after \xe9 is written as \x65 because a plain e would be taken as a further hex digit of
  // the escape.
  file("SMAerr.txt", "012Montant xxxx: indiquer le montant\r\n013Ann\xe9\x65 yyyy\r\n000Lignes\r\n");
  core::ReadPageErrFile("SM");
  ASSERT_EQ(core::gPageErrTexts()[0].size(), 3);
  EXPECT_TRUE(core::gPageErrTexts()[1].isEmpty());  // no file for page B
  struct Case {
    int line;
    QString amount, suffix, prefix;
    int index;
    QString expected;
  };
  const std::vector<Case> cases = {
      {0, "12345", {}, {}, 12, "Montant 2014: 12'345."},
      {0, "-1234567.6", {}, {}, 12, "Montant 2014: -1'234'568."},
      {0, {}, {}, {}, 12, "Montant 2014: indiquer le montant."},
      {1, {}, {}, {}, 13, QString::fromUtf8("Année 2013.")},
      {2, {}, "en ligne: 1, 3", {}, 0, "Lignes en ligne: 1, 3."},
      {2, {}, {}, "Chiffre 1.1, 1.3:", 0, "Chiffre 1.1, 1.3: Lignes."},
  };
  for (const Case& c : cases) {
    core::SetPageMessage(true, c.line, 0, false, c.amount, c.suffix, c.prefix);
    EXPECT_EQ(core::VD()(0, c.index), c.expected) << c.line;
  }
  EXPECT_TRUE(core::GHVD()(0, 12).isEmpty());
  // The fourth argument selects GHVD instead of VD.
  core::SetPageMessage(true, 0, 0, true, "5");
  EXPECT_EQ(core::GHVD()(0, 12), "Montant 2014: 5.");
  // A first argument of false empties the value.
  core::SetPageMessage(false, 0, 0, false);
  EXPECT_EQ(core::VD()(0, 12), QString());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(PageMessages, AFaultyLineWritesNothingAndIsReportedOnce) {
  file("SMAerr.txt", "abcNo number\r\n999Beyond the page\r\n");
  core::ReadPageErrFile("SM");
  ASSERT_TRUE(QDir().mkpath(dir() + "FiskaroLog"));
  // Index 0 is where a number wrongly read as 0 would land.
  core::VD()(0, 0) = "kept";
  dialogs().msgBoxAnswers = {1, 1, 1};
  // Twelve calls in all, switching off and on in both rounds, may give only three messages, one
  // per faulty line.
  for (int round = 0; round < 2; ++round) {
    for (int line : {0, 1, 7}) {
      core::SetPageMessage(false, line, 0, false);
      core::SetPageMessage(true, line, 0, false);
    }
  }
  EXPECT_EQ(core::VD()(0, 0), "kept");
  ASSERT_EQ(dialogs().msgBoxes.size(), 3u);
  EXPECT_TRUE(dialogs().msgBoxes[2].text.contains(dir() + "SMAerr.txt"));
  EXPECT_TRUE(dialogs().msgBoxes[2].text.contains("ligne 7"));
  // A page without file stays silent.
  core::VD()(1, 0) = "kept";
  core::SetPageMessage(true, 0, 1, false);
  EXPECT_EQ(core::VD()(1, 0), "kept");
  EXPECT_EQ(dialogs().msgBoxes.size(), 3u);
}

TEST_F(PageMessages, AnEmptyCodeReadsTheCurrentFormAndAReadEmptiesTheTable) {
  file("HJBerr.txt", "050Texte\n");
  // With an empty code the form's name supplies it, so HJBerr.txt is found and fills page B, index
  // 1.
  core::gTaxForm().Name = "HJ";
  core::ReadPageErrFile(QString());
  EXPECT_EQ(core::gPageErrTexts()[1], QStringList{"050Texte"});
  // No file matches this code, and the previous form's lines must not remain.
  core::ReadPageErrFile("XX");
  for (const QStringList& page : core::gPageErrTexts()) EXPECT_TRUE(page.isEmpty());
}

// Repeats the same code throughout, so a result kept per code without looking at the file again
// would fail at the first change.
TEST_F(PageMessages, AFileThatAppearsChangesOrVanishesIsReadAgain) {
  core::ReadPageErrFile("SM");
  EXPECT_TRUE(core::gPageErrTexts()[0].isEmpty());
  file("SMAerr.txt", "012Un\r\n");
  core::ReadPageErrFile("SM");
  ASSERT_EQ(core::gPageErrTexts()[0], QStringList{"012Un"});
  file("SMAerr.txt", "013Deux\r\n");
  core::ReadPageErrFile("SM");
  ASSERT_EQ(core::gPageErrTexts()[0], QStringList{"013Deux"});
  ASSERT_TRUE(QFile::remove(dir() + "SMAerr.txt"));
  core::ReadPageErrFile("SM");
  EXPECT_TRUE(core::gPageErrTexts()[0].isEmpty());
}

}  // namespace
