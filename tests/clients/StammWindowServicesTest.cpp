#include "clients/StammWindowServices.h"
#include "core/Currency.h"
#include "core/Gruppen.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "tests/clients/ReturnFixture.h"

#include <gtest/gtest.h>

namespace {

class StammWindowServicesTest : public testing_support::ReturnFixture {};

// Its clear() really empties the rows, so an entry from before the call is left over if
// FillDialogList forgets to clear.
struct RecordingList final : clients::DialogList {
  QStringList rows;
  void clear() override { rows.clear(); }
  void addItem(const QString& row) override { rows << row; }
};

// Row 0 is the heading, as in the grid it replaces. A row outside the range throws, whereas a
// missing column reads as an empty text.
struct Grid final : clients::GridCells {
  std::vector<QStringList> cells;
  int Rows() const override { return static_cast<int>(cells.size()); }
  QString TextMatrix(int row, int column) const override { return cells.at(row).value(column); }
};

TEST_F(StammWindowServicesTest, FillDialogListWritesTheExactPrefixesAndLeavesOutPersons) {
  core::gFelder().Add(QStringLiteral("STETypID"), core::Currency::fromInt(21));
  RecordingList list;
  list.rows << QStringLiteral("alt");
  clients::FillDialogList(list);
  // The old row is gone and 13 entries remain, each made of number, title, a tab and a key. The
  // number is padded to five characters, except for entry 9, which has one space less.
  ASSERT_EQ(list.rows.size(), 13);
  EXPECT_EQ(list.rows[0], QString::fromUtf8("1.   Données de base\tKUNDENSTAMM"));
  EXPECT_EQ(list.rows[5], QStringLiteral("6.a  Certificat de salaire Contribuable\tLOHNAUSWEIS"));
  EXPECT_TRUE(list.rows[9].startsWith(QStringLiteral("9.  Assurances\t")));
  EXPECT_EQ(list.rows[10], QString::fromUtf8("10.  Véhicules\tAUTOS"));

  core::gFelder().Item(QStringLiteral("STETypID")).Wert = core::Currency::fromInt(30);
  clients::FillDialogList(list);
  QStringList prefixes;
  for (const QString& row : list.rows) prefixes << row.left(5);
  // A return type without persons keeps six entries with their original numbers, so the gaps stay
  // visible.
  EXPECT_EQ(prefixes, (QStringList{"1.   ", "7.   ", "8.   ", "10.  ", "11.  ", "12.  "}));
}

TEST_F(StammWindowServicesTest, ReorderGruppenByGridFollowsTheRowsAndDropsUnnamedRecords) {
  core::Felder set;
  for (const char* name : {"FristID", "Folge", "AntragBis"}) set.Add(QString::fromLatin1(name), QString());
  for (int id : {5, 7, 9}) {
    set.Item(QStringLiteral("FristID")).Gruppen().Add(core::Currency::fromInt(id), id);
    set.Item(QStringLiteral("Folge")).Gruppen().Add(core::Currency::fromInt(id), id);
    set.Item(QStringLiteral("AntragBis")).Gruppen().Add(QStringLiteral("bis %1").arg(id), id);
  }
  Grid grid;
  // The ids stand in column 2 below the heading. Record 7 has no row, so it must vanish from all
  // three fields together; otherwise their records would no longer match.
  grid.cells = {{"", "", "Id"}, {"", "", "9"}, {"", "", "5"}};
  clients::ReorderGruppenByGrid(set, grid, 2);
  ASSERT_EQ(set.Count(), 3);
  const core::Gruppen& bis = set.Item(QStringLiteral("AntragBis")).Gruppen();
  ASSERT_EQ(bis.Count(), 2);
  EXPECT_EQ(bis.Item(1).Id, 9);
  EXPECT_EQ(bis.Item(2).Id, 5);
  EXPECT_EQ(set.Item(QStringLiteral("Folge")).Gruppen().Item(QStringLiteral("I9")).Wert,
            core::Variant(core::Currency::fromInt(1)));
  EXPECT_EQ(set.Item(QStringLiteral("Folge")).Gruppen().Item(QStringLiteral("I5")).Wert,
            core::Variant(core::Currency::fromInt(2)));
}

TEST_F(StammWindowServicesTest, MigrateBriefEinzelKeysCopiesTheOlderNames) {
  core::BuildRegKeys();
  const QString root = core::regKeys().gRegKeyRoot;
  core::WriteRegValue(core::Hive::CurrentUser, root, QStringLiteral("BriefEinzelGE"), QStringLiteral("brief.rtf"));
  // The newer name already has a value here, so the older one must not overwrite it; only the
  // missing BriefEinzelGEJ is filled.
  core::WriteRegValue(core::Hive::CurrentUser, root, QStringLiteral("DirBriefEinzelGEJ"), QStringLiteral("/neu/"));
  core::WriteRegValue(core::Hive::CurrentUser, root, QStringLiteral("DirBriefEinzelGE"), QStringLiteral("/alt/"));
  clients::MigrateBriefEinzelKeys(QStringLiteral("GE"));
  EXPECT_EQ(core::ReadRegValue(root, QStringLiteral("BriefEinzelGEJ"), QString()), "brief.rtf");
  EXPECT_EQ(core::ReadRegValue(root, QStringLiteral("DirBriefEinzelGEJ"), QString()), "/neu/");
}

TEST_F(StammWindowServicesTest, DialogWechselnAndTheTaxDebtLabel) {
  struct Window final : clients::MasterDataWindow {
    QString list;
    bool unloaded = false;
    QString dialogListText() const override { return list; }
    QString caption() const override { return QStringLiteral("Kundenstamm"); }
    void unload() override { unloaded = true; }
  } window;
  // A choice equal to the window's caption means the dialog is already open, so nothing is
  // unloaded.
  window.list = QStringLiteral("Kundenstamm");
  clients::DialogWechseln(window);
  EXPECT_FALSE(window.unloaded);
  window.list = QStringLiteral("Wertschriften");
  clients::DialogWechseln(window);
  EXPECT_TRUE(window.unloaded);
  EXPECT_EQ(clients::returnContext().gDialogAktion, "D");

  QStringList label;
  clients::returnHooks().setSteuerschuld = [&](const QString& caption, const QString& value) {
    label = {caption, value};
  };
  clients::ResetSteuerschuldAnzeige();
  EXPECT_EQ(label, (QStringList{QString::fromUtf8("Impôt dû:"), QString()}));
}

}  // namespace
