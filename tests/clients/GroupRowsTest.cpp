/*
 * Checks how the deadline requests of one tax return are loaded from a table into a set of values,
 * one value per column with one group per row. The tests insert scrambled rows as the database
 * holds them, load them for return 1 and read the groups back by column and row key. They fix the
 * order of the rows, the type each column arrives with and the difference between a return without
 * rows and a table that does not exist.
 */
#include "clients/GroupRows.h"
#include "core/Felder.h"
#include "core/Scrambler.h"
#include "tests/clients/ClientDbFixture.h"

#include <gtest/gtest.h>

namespace {

using core::Variant;
using testing_support::ClientDbFixture;
using testing_support::must;

class GroupRows : public ClientDbFixture {
 protected:
  // The base class has to create the database first, since the column is added to its existing
  // A_Frist table.
  void SetUp() override {
    ClientDbFixture::SetUp();
    // A memo column, as a later layout may add one.
    must(db().addColumn(QStringLiteral("A_Frist"), {QStringLiteral("Notiz"), platform::ColumnType::Memo, 0}));
  }
  // Scrambles the texts itself but binds bewilligt as given, so a caller passes either a null or
  // an already scrambled date.
  void addRequest(int fristId, int returnId, const char* eingereicht, const QVariant& bewilligt, int folge) {
    must(db().execute(
        QStringLiteral("INSERT INTO A_Frist (FristID, SteuerPflVID, Eingereicht, AntragBis, Bewilligt, Folge, Notiz, "
                       "KundeID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {fristId, returnId, core::fnEnDeCr(QString::fromUtf8(eingereicht)),
         core::fnEnDeCr(QStringLiteral("30.09.2015")), bewilligt, folge, core::fnEnDeCr(QStringLiteral("Notiz")),
         QStringLiteral("STAMP")}));
  }
  static QStringList groupKeys(core::Feld& feld) {
    QStringList names;
    for (const auto& gruppe : feld.Gruppen()) names << gruppe.key;
    return names;
  }
};

TEST_F(GroupRows, TheRequestsOfTheReturnComeInTheirOrderWithPlainTexts) {
  // Request 7 goes in before request 3, so the expected order I3, I7 cannot come from the order of
  // insertion. Request 5 belongs to return 2 and must not show up.
  addRequest(7, 1, "15.03.2015", QVariant(), 2);
  addRequest(3, 1, "01.06.2015", core::fnEnDeCr(QStringLiteral("31.10.2015")), 1);
  addRequest(5, 2, "02.02.2015", QVariant(), 0);

  core::Felder set;
  must(clients::LoadGroupRows(db(), 1, set, QStringLiteral("A_Frist")));

  EXPECT_EQ(set.Count(), 11);
  EXPECT_EQ(set.Item(1).key, QStringLiteral("FristID"));
  for (auto& feld : set) {
    // KundeID is filled with "STAMP" in each row, yet its value gets no groups and stays empty.
    if (feld.key == QLatin1String("KundeID"))
      EXPECT_EQ(feld.Gruppen().Count(), 0);
    else
      EXPECT_EQ(groupKeys(feld), (QStringList{QStringLiteral("I3"), QStringLiteral("I7")})) << feld.key.toStdString();
  }
  auto value = [&](const char* column, const char* key) {
    return set.Item(QLatin1String(column)).Gruppen().Item(QLatin1String(key)).Wert;
  };
  // A group's key is "I" followed by the FristID, which is also its Id.
  EXPECT_EQ(set.Item(QStringLiteral("Eingereicht")).Gruppen().Item(QStringLiteral("I7")).Id, 7);
  EXPECT_EQ(value("Eingereicht", "I3"), Variant(QStringLiteral("01.06.2015")));
  EXPECT_EQ(value("Bewilligt", "I3"), Variant(QStringLiteral("31.10.2015")));
  // A null in the database arrives as empty text.
  EXPECT_EQ(value("Bewilligt", "I7"), Variant(QString()));
  // The memo column is handed over still scrambled, unlike the text columns above.
  EXPECT_EQ(value("Notiz", "I3"), Variant(core::fnEnDeCr(QStringLiteral("Notiz"))));
  // Whole numbers arrive as Currency, so the comparison needs that type as well as the value.
  EXPECT_EQ(value("Folge", "I7"), Variant(core::Currency::fromInt(2)));
  EXPECT_EQ(value("SteuerPflVID", "I3"), Variant(core::Currency::fromInt(1)));
  EXPECT_EQ(set.Item(QStringLiteral("KundeID")).Wert, Variant(QString()));
}

TEST_F(GroupRows, AReturnWithoutRequestsGivesValuesWithoutGroups) {
  addRequest(5, 2, "02.02.2015", QVariant(), 0);
  core::Felder set;
  must(clients::LoadGroupRows(db(), 1, set, QStringLiteral("A_Frist")));
  // Without rows the set still gets its 11 column values; only a missing table is reported as a
  // failure.
  EXPECT_EQ(set.Count(), 11);
  for (auto& feld : set) EXPECT_EQ(feld.Gruppen().Count(), 0) << feld.key.toStdString();

  core::Felder missing;
  EXPECT_FALSE(clients::LoadGroupRows(db(), 1, missing, QStringLiteral("A_Fehlt")).ok());
}

}  // namespace
