// Dialogs of the "?" menu cancelled with Escape while Lumen's return is open, in the real
// Geneva program: the client database's row of the return is the same afterwards.
#include "tests/program/ProgramFixture.h"

#include <QStringList>

namespace {

using program_tests::kLumenMainPage;
using program_tests::ProgramRun;

class CancelledDialogsTest : public program_tests::ProgramFixture {
 protected:
  // The stored row of Lumen's return, column by column; the working time and the time of
  // the last save change with every visit and are left out.
  static QStringList lumenRow() {
    auto db = platform::Database::open(data() + QStringLiteral("/fiskaroJur.MDB"));
    EXPECT_TRUE(db.ok());
    if (!db.ok()) return {};
    auto rows = db->select(QStringLiteral("SELECT * FROM A_SteuerPflV WHERE SteuerPfVlID = 1"));
    EXPECT_TRUE(rows.ok());
    if (!rows.ok() || rows->rows.empty()) return {};
    QStringList values;
    for (int i = 0; i < rows->columns.size(); ++i) {
      const QString& column = rows->columns.at(i);
      if (column == QLatin1String("Zeit") || column == QLatin1String("Modified") || column == QLatin1String("LastModus"))
        continue;
      const QVariant& value = rows->rows.front().at(i);
      values << column + QLatin1Char('=') + (value.isNull() ? QStringLiteral("NULL") : value.toString());
    }
    return values;
  }
};

TEST_F(CancelledDialogsTest, EscapeInTheBackupAndDataFolderDialogsChangesNoMasterData) {
  const QStringList before = lumenRow();
  ASSERT_FALSE(before.isEmpty());
  for (const char* stored : {"RegisterNr=NULL", "LaufNr=NULL"})
    ASSERT_FALSE(before.contains(QLatin1String(stored))) << stored << " before the dialogs";
  const ProgramRun run = runProgram(QStringLiteral("click:Ignorer;page;menu:Reprise d'une sauvegarde...;key:Escape;"
                                                   "menu:Choisir le chemin des données...;key:Escape;menu:Quitter"),
                                    {kLumenMainPage});
  EXPECT_FALSE(run.crashed) << run.errors.toStdString();
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done menu:Quitter"))) << run.errors.toStdString();
  EXPECT_EQ(lumenRow(), before);
}

}  // namespace
