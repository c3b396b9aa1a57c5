/*
 * Checks how core::SetSteTypAndPaths finds the return type and derives the form folders from the
 * project's canton, form language, year and remembered setting. Its inputs are shared state:
 * gProjekt(), the registry keys and a table of return types in a test database. build() resets and
 * refills the project and the keys, a test then adjusts them and makes the call, and the results
 * are read from the project, from runState() and from the disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "core/Error.h"
#include "core/FormPaths.h"
#include "core/Globals.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "platform/Paths.h"
#include "tests/core/ReturnTypeDb.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/ErrorNumber.h"

namespace {

using core::gProjekt;
using testing_support::errorNumber;

class FormPathsTest : public testing_support::CoreFixture {
 protected:
  // Order matters: the folders have to exist before the database is placed in data/, and build()
  // comes last because it points the project at both.
  void SetUp() override {
    CoreFixture::SetUp();
    QDir(dir()).mkpath(QStringLiteral("program"));
    QDir(dir()).mkpath(QStringLiteral("data"));
    platform::setProgramFolder(program());
    db_.emplace(dir() + QStringLiteral("data/"));
    build(QStringLiteral("BE"), 2);
  }
  void TearDown() override {
    // The database goes before the base tear-down, since it lives in the base fixture's folder.
    // The program folder is process-wide and is cleared for later tests.
    db_.reset();
    platform::setProgramFolder(QString());
    CoreFixture::TearDown();
  }

  QString program() const { return dir() + QStringLiteral("program/"); }
  QString data() const { return dir() + QStringLiteral("data/"); }

  // A fresh legal-entity build of 2015 for the canton and form language.
  core::Projekt& build(const QString& kanton, std::int16_t language) {
    // Resetting both globals keeps values of an earlier build out. BuildRegKeys() has to wait
    // until canton, year and the other project fields are set.
    core::resetProjekt();
    core::resetRegKeys();
    core::Projekt& p = gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(kanton);
    p.setYear(2015);
    p.Pfad = program();
    p.DbPfad = data();
    p.Sprachwahl = language;
    core::BuildRegKeys();
    return p;
  }

  // Rows 30 and 31 differ only in the number 1 or 2, so a project with language 2 has to land on
  // 31. The endings account for the expected flags: S makes row 32 Steuerbefreit, and UJ makes row
  // 34 Unterj.
  void addBernTypes() {
    db().addType(30, 2014, "BE", 1, "2014-BE---J-K");
    db().addType(31, 2014, "BE", 2, "2014-BE---J-K");
    db().addType(32, 2014, "BE", 2, "2014-BE---J-S");
    db().addType(34, 2014, "BE", 2, "2014-BE---J-UJ");
  }

  testing_support::ReturnTypeDb& db() { return *db_; }

 private:
  // Optional because the database can only be created in SetUp(), once its folder exists.
  std::optional<testing_support::ReturnTypeDb> db_;
};

TEST_F(FormPathsTest, BernInFrenchWithAndWithoutTheNextYearsDescriptions) {
  addBernTypes();
  core::Projekt& p = gProjekt();
  core::SetSteTypAndPaths(false);

  EXPECT_EQ(p.STETyp, 31);
  EXPECT_FALSE(p.Unterj);
  EXPECT_TRUE(p.Kapital);
  EXPECT_EQ(core::runState().gJurPersTyp, 1);
  EXPECT_EQ(p.KtMMF(), QStringLiteral("BF"));
  EXPECT_FALSE(p.VorVersionUJ);
  EXPECT_EQ(p.MMFPfad(), program() + QStringLiteral("BF/BMP15_jur/"));
  EXPECT_EQ(p.VXSPfad, data() + QStringLiteral("BF/vxs15_jur/"));
  EXPECT_TRUE(QFileInfo(p.VXSPfad).isDir());

  // The mere presence of this empty file sets VorVersionUJ. For 2015 that moves the MMF folder on
  // to BMP16_jur, while the VXS folder stays at vxs15_jur.
  writeFile(QStringLiteral("program/Vorversion_UJ.TXT"), "");
  core::SetSteTypAndPaths(false);
  EXPECT_TRUE(p.VorVersionUJ);
  EXPECT_EQ(p.MMFPfad(), program() + QStringLiteral("BF/BMP16_jur/"));
  EXPECT_EQ(p.VXSPfad, data() + QStringLiteral("BF/vxs15_jur/"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(FormPathsTest, FormFilePrefixByCantonAndLanguage) {
  struct Case {
    const char* kanton;
    std::int16_t language;
    const char* prefix;  // nullptr: left unset, the canton code serves
  };
  // BE, FR and VS have a second prefix for one side of the languages, and language 3 goes with 2:
  // BE gives BE for 1 but BF for 2 and 3. GR has one prefix for both languages tested.
  const Case cases[] = {
      {"BE", 1, "BE"}, {"BE", 2, "BF"},    {"BE", 3, "BF"},    {"FR", 1, "FG"}, {"FR", 2, "FR"},
      {"FR", 3, "FR"}, {"GR", 1, "GR"},    {"GR", 3, "GR"},    {"VS", 1, "VG"}, {"VS", 2, "VS"},
      {"VS", 3, "VS"}, {"GE", 2, nullptr}, {"ZH", 1, nullptr},
  };
  for (const Case& c : cases) {
    core::Projekt& p = build(QString::fromUtf8(c.kanton), c.language);
    core::SetSteTypAndPaths(false);
    const QString prefix = QString::fromUtf8(c.prefix ? c.prefix : c.kanton);
    const std::string what = std::string(c.kanton) + " " + std::to_string(c.language);
    EXPECT_EQ(p.KtMMF(), prefix) << what;
    EXPECT_EQ(p.MMFPfad(), program() + prefix + QStringLiteral("/BMP15_jur/")) << what;
    EXPECT_EQ(p.VXSPfad, data() + prefix + QStringLiteral("/vxs15_jur/")) << what;
    // Changing the canton afterwards tells a stored prefix from the fallback. GR keeps GR,
    // although it equals the canton code, while GE and ZH follow the change to ZZ.
    p.setKanton(QStringLiteral("ZZ"));
    EXPECT_EQ(p.KtMMF(), c.prefix ? prefix : QStringLiteral("ZZ")) << what;
  }
}

TEST_F(FormPathsTest, TheRememberedReturnTypeWinsUnlessItIsZero) {
  addBernTypes();
  struct Case {
    const char* setting;  // nullptr: none
    std::int16_t steTyp;
    bool unterj;
    std::int16_t jurPersTyp;
  };
  // A setting of 0 or one that is no number counts as none, and the table supplies 31. Quotes
  // around a number are ignored. 77 has no row in the table but is still taken, leaving
  // gJurPersTyp at 0 and both flags false.
  const Case cases[] = {
      {nullptr, 31, false, 1}, {"0", 31, false, 1},  {"32", 32, false, 7},
      {"\"34\"", 34, true, 1}, {"77", 77, false, 0}, {"abc", 31, false, 1},
  };
  for (const Case& c : cases) {
    core::Projekt& p = build(QStringLiteral("BE"), 2);
    // Written after build(), which provides the key. The loop removes no stored value, so the case
    // without a setting has to come first.
    if (c.setting)
      core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("STETyp"),
                          QString::fromUtf8(c.setting));
    core::SetSteTypAndPaths(false);
    const char* what = c.setting ? c.setting : "none";
    EXPECT_EQ(p.STETyp, c.steTyp) << what;
    EXPECT_EQ(p.Unterj, c.unterj) << what;
    EXPECT_EQ(core::runState().gJurPersTyp, c.jurPersTyp) << what;
    EXPECT_EQ(p.Steuerbefreit, c.jurPersTyp == 7) << what;
    EXPECT_EQ(p.Kapital, c.jurPersTyp == 1) << what;
  }
}

TEST_F(FormPathsTest, NoReturnTypeAtStartUpEndsTheProgram) {
  core::Projekt& p = build(QStringLiteral("GE"), 2);
  core::resetSprachTexts();
  p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  dialogs().msgBoxAnswers = {core::kBtnNein};
  // With true, a missing return type shows one message box and then ends the program by exception.
  // The empty MMFPfad() shows that no path was set before that.
  EXPECT_THROW(core::SetSteTypAndPaths(true), platform::ProgramEnded);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("Genève")));
  EXPECT_EQ(dialogs().msgBoxes.front().title, QStringLiteral("Webupdate"));
  EXPECT_TRUE(p.MMFPfad().isEmpty());
}

TEST_F(FormPathsTest, FoldersAreMadeOneLevelEachAndFailuresReachTheCaller) {
  core::Projekt& p = gProjekt();
  // The existing bf has to serve for BF, so vxs15_jur is made inside it and no second folder
  // appears. The check relies on a file system that tells upper from lower case.
  QDir(data()).mkdir(QStringLiteral("bf"));
  core::SetSteTypAndPaths(false);
  EXPECT_FALSE(QFileInfo::exists(data() + QStringLiteral("BF")));
  EXPECT_TRUE(QFileInfo(data() + QStringLiteral("bf/vxs15_jur")).isDir());

  // Only folders below DbPfad are made. If DbPfad itself is missing, the call fails and does not
  // create it.
  p.DbPfad = dir() + QStringLiteral("missing/");
  EXPECT_EQ(errorNumber([] { core::SetSteTypAndPaths(false); }), core::errc::kPathNotFound);
  EXPECT_FALSE(QFileInfo::exists(p.DbPfad));

  p.DbPfad = data();
  p.setKanton(QStringLiteral("VS"));
  // A plain file takes the place of the canton folder, which gives a different error from a
  // missing parent.
  writeFile(QStringLiteral("data/VS"), "not a folder");
  EXPECT_EQ(errorNumber([] { core::SetSteTypAndPaths(false); }), core::errc::kPathFileAccess);
}

}  // namespace
