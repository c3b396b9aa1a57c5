/*
 * Checks the list that ReadArt builds from the code tables of the client database for the current
 * return type. The fixture creates that database with two empty tables, and each test fills them
 * and sets the return type before it reads. Covered are order, the limit of shown rows, a database
 * error and the fallback to the previous tax year.
 */
#include "core/DbState.h"
#include "core/Projekt.h"
#include "forms/ReadArt.h"
#include "platform/Database.h"
#include "tests/core/ReturnTypeDb.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

class ReadArtTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    auto created = platform::Database::create(dir() + QStringLiteral("kunde.mdb"));
    ASSERT_TRUE(created.ok());
    core::gKundeDB().emplace(std::move(created).value());
    run(QStringLiteral("CREATE TABLE CodeBez (CodeID INTEGER, STETypID INTEGER, Code TEXT(255), CodeBez TEXT(255))"));
    run(QStringLiteral("CREATE TABLE CodeWertschr (CodeID INTEGER)"));
  }
  void TearDown() override {
    core::gKundeDB().reset();
    CoreFixture::TearDown();
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the statements after
  // a failed one still run.
  void run(const QString& sql, const QVariantList& params = {}) { ASSERT_TRUE(core::gKundeDB()->execute(sql, params).ok()) << sql.toStdString(); }
  void addCode(int id, int type, const QString& code, const QString& text) {
    run(QStringLiteral("INSERT INTO CodeBez VALUES (?, ?, ?, ?)"), {id, type, code, text});
    run(QStringLiteral("INSERT INTO CodeWertschr VALUES (?)"), {id});
  }
};

TEST_F(ReadArtTest, RowsOfTheReturnTypeOrderedByCodeAtMostTenShown) {
  core::gProjekt().STETyp = 7;
  // Inserted from 12 down to 1, so insertion order can't pass for sorting. The row of type 8 has
  // the code A00 and would come first if the type were ignored.
  for (int i = 12; i >= 1; --i) addCode(i, 7, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Art %1").arg(i));
  addCode(50, 8, QStringLiteral("A00"), QStringLiteral("andere"));
  const forms::ArtList list = forms::ReadArt();
  ASSERT_EQ(list.rows.size(), 12);
  EXPECT_EQ(list.rows.front(), QStringLiteral("C01\tArt 1"));
  EXPECT_EQ(list.rows.back(), QStringLiteral("C12\tArt 12"));
  EXPECT_EQ(list.visibleRows, 10);
}

TEST_F(ReadArtTest, ADatabaseErrorGivesAnEmptyList) {
  core::gProjekt().STETyp = 7;
  addCode(1, 7, QStringLiteral("X"), QStringLiteral("Aktien"));
  // Shows that the row is found while both tables exist, so the empty list below comes from the
  // dropped table.
  EXPECT_EQ(forms::ReadArt().visibleRows, 1);
  run(QStringLiteral("DROP TABLE CodeWertschr"));
  EXPECT_TRUE(forms::ReadArt().rows.isEmpty());
}

TEST_F(ReadArtTest, WithoutRowsForTheReturnTypeTheTypeOfThePreviousTaxYearIsRead) {
  testing_support::ReturnTypeDb types(dir());
  types.addType(10, 2014, QStringLiteral("GE"), 2, QStringLiteral("2014-GE---J-K"));
  types.addType(40, 2013, QStringLiteral("GE"), 2, QStringLiteral("2013-GE---J-K"));
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.STETyp = 10;
  // Type 10 of 2014 has no rows, so those of type 40, its 2013 counterpart, are expected; type 77
  // belongs to neither.
  addCode(1, 40, QStringLiteral("B"), QStringLiteral("Obligationen"));
  addCode(2, 40, QStringLiteral("A"), QStringLiteral("Aktien"));
  addCode(3, 77, QStringLiteral("Z"), QStringLiteral("fremd"));
  const forms::ArtList list = forms::ReadArt();
  EXPECT_EQ(list.rows, (QStringList{"A\tAktien", "B\tObligationen"}));
  EXPECT_EQ(list.visibleRows, 2);
}
