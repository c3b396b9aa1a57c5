// The list designer keeps what is typed and what is designed: a cell being edited counts when
// the window closes or prints, a template without a name asks for one, an unchanged template
// is not rewritten, a remembered path opens whatever its case and slashes; the client list
// fills the id placeholders.
#include "core/ReadFromRegistry.h"
#include "office/Kundenliste.h"
#include "office/ListDesigner.h"
#include "office/ListTemplate.h"
#include "office/frmVorlageListe.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace office_tests {
namespace {

using office::ListenSpalten;

// The tests start from a client template with the columns Nr and Name. ListDesigner(6) loads
// VorlageKunden1.grd by default, so changes are saved there as long as no other path is
// remembered.
class ListDesignerEditing : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    printing::EnumeratePrinters();
    clientTemplate = writeFile(QStringLiteral("VorlageJur/VorlageKunden1.grd"),
                               office::WriteListTemplate({{"Nr", "[STPflNummer]", false, 1000}, {"Name", "[NameSt]", false, 3000}}));
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    FristenFixture::TearDown();
  }
  static ListenSpalten onDisk(const QString& path) { return office::LoadListTemplate(path).columns.value_or(ListenSpalten{}); }
  QByteArray bytes(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Searches the menus of the whole menu bar and returns the first action with this caption, or
  // nullptr. Callers trigger the result at once, so the caption has to be the translated one from
  // text().
  static QAction* fileMenuAction(office::frmVorlageListe& window, const QString& caption) {
    for (QAction* menu : window.menuBar().actions())
      if (menu->menu())
        for (QAction* a : menu->menu()->actions())
          if (a->text() == caption) return a;
    return nullptr;
  }
  // Opens the cell's editor and types into it without leaving the cell.
  static void typeInCell(office::frmVorlageListe& window, int row, int column, const QString& text) {
    QTableWidget& grid = window.Grid1();
    grid.setCurrentCell(row, column);
    grid.editItem(grid.item(row, column));
    // setText changes the editor but not the grid item, so the typed text reaches the design only
    // if the window commits the open editor itself. A failed assertion leaves this helper, not the
    // calling test.
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, column)));
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
  }
  QString clientTemplate;
};

TEST_F(ListDesignerEditing, TheTextOfAnOpenCellEditorIsSavedWhenTheWindowCloses) {
  struct Way {
    const char* name;
    std::function<void(office::frmVorlageListe&)> close;
  };
  const Way ways[] = {
      {"Beenden", [](office::frmVorlageListe& w) { fileMenuAction(w, text("mnuBeenden"))->trigger(); }},
      {"title bar", [](office::frmVorlageListe& w) { w.close(); }},
  };
  // The second pass loads the file that the first one saved. The heading contains the name of the
  // way, "Kunde Beenden" and then "Kunde title bar", so a text left from the first pass cannot
  // satisfy the second.
  for (const Way& way : ways) {
    office::ListDesigner d(6);
    ASSERT_TRUE(d.Load());
    office::frmVorlageListe window(d);
    window.show();
    const QString heading = QStringLiteral("Kunde ") + QLatin1String(way.name);
    typeInCell(window, 0, 2, heading);
    way.close(window);
    EXPECT_FALSE(window.isVisible()) << way.name;
    const ListenSpalten saved = onDisk(clientTemplate);
    ASSERT_EQ(saved.size(), 2u) << way.name;
    EXPECT_EQ(saved[1].heading, heading) << way.name;
  }
}

TEST_F(ListDesignerEditing, ThePrintFromTheFileMenuUsesTheTextBeingTyped) {
  office::ListDesigner d(6);
  ASSERT_TRUE(d.Load());
  office::frmVorlageListe window(d);
  window.show();
  typeInCell(window, 1, 2, QStringLiteral("[NameSt] [Ort]"));
  shell_tests::WhenShown<printing::BerichtForm> preview([](printing::BerichtForm& w) { w.reject(); });
  fileMenuAction(window, text("btnDrucken"))->trigger();
  EXPECT_EQ(d.columns[1].field, "[NameSt] [Ort]");
  ASSERT_GE(d.exportRows().size(), 2u);
  // Row 0 of the export is the heading, so row 1 is the first client, and its second cell shows
  // both placeholders filled from the typed text.
  EXPECT_EQ(d.exportRows()[1].at(1), QString::fromUtf8("Alpha SA Genève*"));
}

TEST_F(ListDesignerEditing, SavingAChangedTemplateWithoutANameAsksForOneAndKeepsTheDesignWhenCancelled) {
  office::ListDesigner d(6);
  ASSERT_TRUE(d.Load());
  // New leaves the design without a path, so the save that Open offers first has no file to write
  // to and has to ask for a name.
  d.New();
  d.SetField(0, QStringLiteral("[NameSt]"));
  const QString other = writeFile(QStringLiteral("Andere.grd"), office::WriteListTemplate({{"X", "[x]", false, 10}}));

  // Yes, then the name is cancelled: the design stays and nothing else opens.
  dialogs().msgBoxAnswers = {6};
  dialogs().saveAnswers = {std::nullopt};
  d.Open();
  EXPECT_EQ(dialogs().saveRequests.size(), 1u);
  // Cancelling the name ends Open before its own file dialog; going on would lose the unsaved
  // design.
  EXPECT_TRUE(dialogs().openRequests.empty());
  EXPECT_TRUE(d.modified);
  EXPECT_EQ(d.columns.front().field, "[NameSt]");

  // Yes and a name: saved there, then the other template opens.
  const QString named = dir() + QStringLiteral("Neu.grd");
  dialogs().msgBoxAnswers = {6};
  dialogs().saveAnswers = {named};
  // The dialogs come in this order: the question whether to save, the name to save under, the file
  // to open.
  dialogs().openAnswers = {other};
  d.Open();
  ASSERT_EQ(onDisk(named).size(), 1u);
  EXPECT_EQ(onDisk(named).front().field, "[NameSt]");
  EXPECT_EQ(d.path(), other);
  EXPECT_FALSE(d.modified);
}

TEST_F(ListDesignerEditing, AnUnchangedTemplateIsNotRewrittenByOptionsOrClosing) {
  // Written by hand: a rewrite would change its bytes.
  const QByteArray handMade =
      "<listTemplate><column width=\"1000\"><heading>Nr</heading><field>[STPflNummer]</field><sort/></column>"
      "</listTemplate>";
  writeFile(QStringLiteral("VorlageJur/VorlageKunden1.grd"), handMade);
  {
    office::ListDesigner d(6);
    ASSERT_TRUE(d.Load());
    office::frmVorlageListe window(d);
    window.show();
    // The visible boxes are options of the list. They are stored in the registry, not in the
    // template, so switching them must not mark the template as changed.
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
      if (box->isVisible()) box->click();
    window.accept();
  }
  EXPECT_EQ(bytes(clientTemplate), handMade);
  // The separator line is on by default, so one click stores 0.
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("TrennlinieKunde"), QString()), "0")
      << "the options are stored all the same";
}

TEST_F(ListDesignerEditing, ARememberedTemplatePathOpensWhateverItsCaseAndSlashes) {
  const QString file = writeFile(QStringLiteral("VorlageJur/Eigene/Liste.grd"),
                                 office::WriteListTemplate({{"Eigen", "[KurzBez]", false, 2000}}));
  // The stored path differs from VorlageJur/Eigene/Liste.grd in case and in its backslashes. The
  // single column "Eigen" shows that it was resolved and that the default template with its two
  // columns was not taken.
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("FileNameKundenListe"),
                      dir() + QStringLiteral("vorlagejur\\EIGENE\\liste.GRD"));
  office::ListDesigner d(6);
  ASSERT_TRUE(d.Load());
  ASSERT_EQ(d.columns.size(), 1u);
  EXPECT_EQ(d.columns.front().heading, "Eigen");
  // Saving writes the file that was opened, not a second one beside it.
  d.SetField(0, QStringLiteral("[NameSt]"));
  d.Save();
  EXPECT_EQ(onDisk(file).front().field, "[NameSt]");
  // On a file system that tells case apart, saving under the remembered spelling would create a
  // second entry.
  EXPECT_EQ(QDir(dir() + QStringLiteral("VorlageJur/Eigene")).entryList(QDir::Files).size(), 1);
}

TEST_F(ListDesignerEditing, TheClientListFillsTheIdsOfReturnCaseWorkerAndMandateLeader) {
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET SachbeID = 2, MandatID = NULL WHERE SteuerPfVlID = 12")));
  // The third argument -1 names no particular request. The NULL mandate leader becomes an empty
  // last cell whose tab stays, so the number of cells does not change.
  EXPECT_EQ(office::KundenlisteZeilen(QStringLiteral("\t[SteuerPfVlID]\t[SachbeID]\t[MandatID]"), 12, -1),
            std::vector<QString>{"\t12\t2\t"});
}

}  // namespace
}  // namespace office_tests
