/*
 * Checks that the column positions kept in global structures agree with the tables of a fresh
 * client database. BuildEncolS and BuildEncolX write each known column's place into a member, and
 * InitFelder builds the field sets whose items are reached by these same places. Places count from
 * 1, and a member left at 0 has no column. The code that reads values by position relies on both
 * sides counting alike, so adding, moving or renaming a column means changing the member table and
 * the numbers here together.
 */
#include "clients/Hooks.h"
#include "clients/StammFelder.h"
#include "clients/clsEncolS.h"
#include "clients/clsEncolX.h"
#include "core/BuildEncolSHook.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "platform/TableDef.h"
#include "platform/TableRebuild.h"
#include "tests/clients/ClientDbFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ClientDbFixture;
using testing_support::must;

class ColumnPositions : public ClientDbFixture {
 protected:
  // Reads the names in the table's physical order, which is what cid stands for in SQLite.
  QStringList tableColumns(const QString& table) {
    QStringList names;
    for (const auto& row :
         must(db().select(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table})).rows)
      names << row.at(0).toString();
    return names;
  }
  static QStringList keys(const core::Felder& set) {
    QStringList names;
    for (const auto& feld : set) names << feld.key;
    return names;
  }
};

TEST_F(ColumnPositions, EveryMemberHoldsThePlaceOfItsColumnInTheValues) {
  must(clients::BuildEncolS(db()));
  must(clients::InitFelder(db()));
  const auto& members = clients::encolSMembers();
  // The counts are checked first because the loop below indexes both lists.
  ASSERT_EQ(members.size(), 219u);
  ASSERT_EQ(core::gFelder().Count(), 219);
  // Index 0 is position 1. Each entry holds a pointer to a member, so the loop reads every
  // position without naming it.
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto position = static_cast<int>(i + 1);
    EXPECT_EQ(clients::gEncolS().*members[i].member, position) << members[i].column;
    EXPECT_EQ(core::gFelder().Item(position).key, QString::fromUtf8(members[i].column)) << position;
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  // Fixed numbers catch what the loop cannot: both sides shifting by the same amount.
  const auto& p = clients::gEncolS();
  EXPECT_EQ(p.SteuerPflID, 1);
  EXPECT_EQ(p.VertecImportValue, 11);
  EXPECT_EQ(p.ActivIDEG, 12);
  EXPECT_EQ(p.SteuerPfVlID, 14);
  EXPECT_EQ(p.Adresse1, 30);
  EXPECT_EQ(p.SteuerPflVonSt, 53);
  EXPECT_EQ(p.KontaktTel, 219);
  // Member and column names may differ: Adresse1 holds the place of column Adr1.
  EXPECT_EQ(core::gFelder().Item(30).key, QStringLiteral("Adr1"));
  EXPECT_EQ(core::gFelder().Item(53).key, QStringLiteral("SteuerpflVonSt"));
}

TEST_F(ColumnPositions, TheReturnTableLiesInTheOrderOfTheMembers) {
  // From ActivIDEG on, the members name the return table's columns in its physical order;
  // the client key follows the return's key and takes no position.
  QStringList expected;
  // Index 11 is position 12, that of ActivIDEG.
  for (std::size_t i = 11; i < clients::encolSMembers().size(); ++i) {
    expected << QString::fromUtf8(clients::encolSMembers()[i].column);
    if (expected.last() == QLatin1String("SteuerPfVlID")) expected << QStringLiteral("SteuerPflID");
  }
  EXPECT_EQ(tableColumns(QStringLiteral("A_SteuerPflV")), expected);
}

TEST_F(ColumnPositions, AnUnknownColumnTakesItsPlaceAndIsReportedOnlyInInternalMode) {
  // The new column lands at the end of the table, so it takes place 220 and the 219 before it keep
  // theirs.
  must(db().addColumn(QStringLiteral("A_SteuerPflV"), {QStringLiteral("Foo"), platform::ColumnType::Long, 0}));
  for (const bool internal : {false, true}) {
    SCOPED_TRACE(internal);
    core::runState().gInternalMode = internal;
    dialogs().msgBoxes.clear();
    // An answer is queued only when a message box is expected.
    if (internal) dialogs().msgBoxAnswers.push_back(1);
    must(clients::BuildEncolS(db()));
    must(clients::InitFelder(db()));
    EXPECT_EQ(clients::gEncolS().KontaktTel, 219);
    EXPECT_EQ(core::gFelder().Item(220).key, QStringLiteral("Foo"));
    if (!internal) {
      EXPECT_TRUE(dialogs().msgBoxes.empty());
      continue;
    }
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Feld Foo im Klassenmodul clsEncolS nicht definiert"));
    EXPECT_EQ(dialogs().msgBoxes[0].style, 16);
  }
}

TEST_F(ColumnPositions, ColumnsAreMatchedByTheirExactName) {
  // A column spelled in another case is no known column: it keeps its place, the member stays 0.
  must(platform::rebuildTable(db(), [&] {
    // SQLite itself ignores case in column names, so the difference matters only to the comparison
    // in BuildEncolS.
    auto layout = must(db().tableDef(QStringLiteral("A_SteuerPflV")));
    for (auto& column : layout.columns)
      if (column.name == QLatin1String("Gesperrt")) column.name = QStringLiteral("GESPERRT");
    return layout;
  }()));
  core::runState().gInternalMode = true;
  dialogs().msgBoxAnswers.push_back(1);
  must(clients::BuildEncolS(db()));
  // Real places start at 1, so 0 clearly means that no column was found.
  EXPECT_EQ(clients::gEncolS().Gesperrt, 0);
  EXPECT_EQ(clients::gEncolS().SteuerK, 111);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Feld GESPERRT im Klassenmodul clsEncolS nicht definiert"));
}

TEST_F(ColumnPositions, AMissingTableIsTheCallersErrorAndChangesNothing) {
  must(clients::BuildEncolS(db()));
  must(clients::InitFelder(db()));
  // With the municipality table gone InitFelder fails, yet the field set keeps its 219 entries
  // from the successful call and is not left empty or half built. BuildEncolS must behave the same
  // way once the return table is dropped.
  must(db().execute(QStringLiteral("DROP TABLE VGemeinde")));
  EXPECT_FALSE(clients::InitFelder(db()).ok());
  EXPECT_EQ(core::gFelder().Count(), 219);
  must(db().execute(QStringLiteral("DROP TABLE A_SteuerPflV")));
  EXPECT_FALSE(clients::BuildEncolS(db()).ok());
  EXPECT_EQ(clients::gEncolS().KontaktTel, 219);
}

TEST_F(ColumnPositions, TheCompanionSetsHaveTheirColumns) {
  must(clients::InitFelder(db()));
  EXPECT_EQ(keys(core::gFelderSnapshot()), keys(core::gFelder()));
  QStringList gemeinde = tableColumns(QStringLiteral("VGemeinde"));
  // This key is no column of the table; it is added behind the real ones.
  gemeinde << QStringLiteral("GmdNrBE");
  EXPECT_EQ(keys(core::gGemeindeFelder()), gemeinde);
  EXPECT_EQ(core::gGemeindeFelder().Item(6).key, QStringLiteral("PLZ"));
  EXPECT_EQ(core::gGemeindeFelder().Item(7).key, QStringLiteral("GmdName"));
  EXPECT_EQ(core::gGemeindeFelder().Item(8).key, QStringLiteral("BFSNr"));
  // Each value starts as an empty string, not as an empty variant, and code comparing with text
  // can count on that.
  for (const auto* set : {&core::gFelder(), &core::gFelderSnapshot(), &core::gGemeindeFelder()})
    for (const auto& feld : *set) EXPECT_EQ(feld.Wert, core::Variant(QString())) << feld.key.toStdString();

  core::gFelder().Item(QStringLiteral("KurzBez")).Wert = QStringLiteral("Muster AG");
  core::gFelder().Item(QStringLiteral("Gesperrt")).Wert = true;
  clients::SnapshotStammdaten();
  EXPECT_EQ(core::gFelderSnapshot().Item(QStringLiteral("KurzBez")).Wert, core::Variant(QStringLiteral("Muster AG")));
  EXPECT_EQ(core::gFelderSnapshot().Item(QStringLiteral("Gesperrt")).Wert, core::Variant(true));
  // Changing the live set after the snapshot must not reach the copy, or a comparison of the two
  // would never find a difference.
  core::gFelder().Item(QStringLiteral("KurzBez")).Wert = QStringLiteral("Beispiel SA");
  EXPECT_EQ(core::gFelderSnapshot().Item(QStringLiteral("KurzBez")).Wert, core::Variant(QStringLiteral("Muster AG")));
}

TEST_F(ColumnPositions, TheFirmsColumnsTakeTheirPlacesAndTheStampsAreReportedInInternalMode) {
  for (const bool internal : {false, true}) {
    SCOPED_TRACE(internal);
    core::runState().gInternalMode = internal;
    dialogs().msgBoxes.clear();
    // Two columns of the firm table have no member, so two boxes need their answers.
    if (internal) dialogs().msgBoxAnswers.insert(dialogs().msgBoxAnswers.end(), {1, 1});
    must(clients::BuildEncolX(db()));
    const auto columns = tableColumns(QStringLiteral("A_Vertreter"));
    // indexOf gives -1 for a missing column, and adding 1 turns that into 0, the value of a member
    // without a place.
    for (const auto& entry : clients::encolXMembers())
      EXPECT_EQ(clients::gEncolX().*entry.member, columns.indexOf(QLatin1String(entry.column)) + 1) << entry.column;
    QStringList reported;
    for (const auto& box : dialogs().msgBoxes) reported << box.text;
    const QStringList expected =
        internal ? QStringList{QStringLiteral("Feld OldID im Klassenmodul clsEncolX nicht definiert"),
                               QStringLiteral("Feld KundeID im Klassenmodul clsEncolX nicht definiert")}
                 : QStringList{};
    EXPECT_EQ(reported, expected);
  }
}

TEST_F(ColumnPositions, TheSchemaUpgradeReachesBuildEncolSThroughTheHook) {
  // Without a hook the call succeeds and does nothing. The 0 below holds only as long as no hook
  // has been installed before this point.
  must(core::callBuildEncolS(db()));
  EXPECT_EQ(clients::gEncolS().KontaktTel, 0);
  clients::installHooks();
  must(core::callBuildEncolS(db()));
  EXPECT_EQ(clients::gEncolS().KontaktTel, 219);
}

}  // namespace
