// The dialog that starts a new client, a further return or a duplicate.
#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "clients/ReturnHooks.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/SchemaUserDb.h"
#include "shell/frmAuswahlKanton.h"
#include "tests/shell/ClientWindowsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace shell_tests {
namespace {

using shell::frmAuswahlKanton;
using testing_support::must;

// Drives frmAuswahlKanton without showing it modally: a test sets the mode in the return context,
// builds the dialog, picks options and calls Weiter_Click or Abbrechen_Click. The results are read
// from global state, namely the return context, the fields and gKunde. The mode has to be set
// before the dialog is built, because it decides which options and prompt appear. Tests that start
// from an existing return load it through open first.
class NewReturnDialogTest : public ClientWindowsFixture {
 protected:
  // The base class goes first, since the insert below needs its client database. Type 21 is what
  // the dialog is later expected to propose, and type 41 gives the copy test a target in ZH.
  void SetUp() override {
    ClientWindowsFixture::SetUp();
    core::gProjekt().STETyp = 21;
    // A type of Zurich in German, the language of its returns.
    must(kundeDb().execute(QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, "
                                          "SteTypName, InterneBez) VALUES (41, 3, 26, 1, 14, "
                                          "'Kapitalgesellschaften', '2014-ZH---J-K')")));
  }
  // Returns void because ASSERT_TRUE needs that; a failed load ends only this helper. The mode is
  // written after KundeInit, so the dialog sees this value whatever the load leaves there.
  void open(std::int32_t returnId, const char* mode) {
    ASSERT_TRUE(clients::KundeInit(returnId, true));
    clients::returnContext().gStammdatenModus = QLatin1String(mode);
  }
  static QString feld(const char* column) { return core::feldText(QLatin1String(column)); }
  static bool isTrue(const char* column) { return core::feldIsTrue(QLatin1String(column)); }
};

TEST_F(NewReturnDialogTest, ANewClientFromAnEmptyBrowserProposesTheBuildsCantonAndType) {
  clients::returnContext().gStammdatenModus = QStringLiteral("New");
  frmAuswahlKanton dialog;
  // The dialog is never shown here, so isVisible would be false for every child. isHidden tells
  // whether the dialog itself hid the option.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(dialog.optAuswahl(i).isHidden());
  EXPECT_EQ(dialog.chosenKanton(), "GE");
  EXPECT_EQ(dialog.chosenSteTypID(), 21);
  EXPECT_EQ(dialog.lblPrompt().text(),
            text("Bitte wählen Sie den Kanton und Steuererklärungstyp für die neue Steuererklärung aus:"));
  EXPECT_TRUE(dialog.cmbGruppe().isHidden());
  // A known start value shows that Weiter_Click takes exactly one number, 1007 to 1008.
  clients::gHighestClientNo() = 1007;
  dialog.Weiter_Click();
  EXPECT_EQ(clients::returnContext().gStammdatenModus, "New");
  EXPECT_EQ(clients::gHighestClientNo(), 1008);
  EXPECT_EQ(feld("NameSt"), "");
  EXPECT_EQ(feld("SteTypID"), "21");
  EXPECT_EQ(clients::gKunde().Kanton, "GE");
  EXPECT_EQ(clients::gKunde().Jahr, "2014");
  EXPECT_EQ(clients::gKunde().STypBez, QString::fromUtf8("Sociétés 2014"));
}

TEST_F(NewReturnDialogTest, TheOptionsOfAFurtherReturn) {
  struct Case {
    const char* name;
    int option;
    QString mode;
    bool nebenDomizil;
    bool nurFristen;
    bool locked;
  };
  // Options 1 and 2 both keep the mode Only and mark a secondary domicile. Option 2 adds the
  // deadlines flag and the lock; option 0 turns the mode into New and sets none of the flags.
  const Case cases[] = {{"a new client", 0, QStringLiteral("New"), false, false, false},
                        {"a further return", 1, QStringLiteral("Only"), true, false, false},
                        {"a secondary domicile for deadlines", 2, QStringLiteral("Only"), true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded anew for each case, because Weiter_Click changes the mode and the fields that the
    // next case starts from.
    open(kCompany, "Only");
    frmAuswahlKanton dialog;
    EXPECT_FALSE(dialog.optAuswahl(1).isHidden());
    EXPECT_TRUE(dialog.optAuswahl(0).isChecked());
    EXPECT_TRUE(dialog.optAuswahl(1).text().endsWith("Holding Alpha SA"));
    dialog.optAuswahl(c.option).setChecked(true);
    dialog.Weiter_Click();
    EXPECT_EQ(clients::returnContext().gStammdatenModus, c.mode);
    EXPECT_EQ(clients::returnContext().gNewReturnLocked, c.locked);
    EXPECT_EQ(isTrue("NebenDomizil"), c.nebenDomizil);
    EXPECT_EQ(isTrue("NurFristen"), c.nurFristen);
    // A new client lets go of the opened return and its name. The other options carry the name
    // over and remember the canton and type they came from.
    if (c.option == 0) {
      EXPECT_EQ(clients::returnContext().gOpenReturnId, "");
      EXPECT_EQ(feld("NameSt"), "");
    } else {
      EXPECT_EQ(feld("NameSt"), "Alpha SA");
      EXPECT_EQ(clients::returnContext().gSourceKanton, "GE");
      EXPECT_EQ(clients::returnContext().gSourceSteTypID, 21);
    }
  }
}

TEST_F(NewReturnDialogTest, ACopyToAnotherCantonDropsItsNumbers) {
  struct Case {
    const char* name;
    const char* kanton;
    std::int32_t type;
    QString pid;
    QString registerNr;
  };
  // The PID is stored through fnEnDeCr but expected below as plain P-1, so loading the return has
  // to turn it back.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET PID = ? WHERE SteuerPfVlID = 12"),
                         {core::fnEnDeCr(QStringLiteral("P-1"))}));
  // The canton decides, not the type: going from type 21 to 23 within GE keeps PID and register
  // number, while going to ZH empties both.
  const Case cases[] = {{"GE to ZH", "ZH", 41, QString(), QString()},
                        {"within GE", "GE", 23, QStringLiteral("P-1"), QStringLiteral("CH-660.1")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(kCompany, "Copy");
    clients::returnContext().gCopyRequested = true;
    frmAuswahlKanton dialog;
    EXPECT_EQ(dialog.lblPrompt().text(),
              text("Bitte wählen Sie den Kanton und Steuererklärungstyp für das Duplikat aus:"));
    EXPECT_EQ(dialog.chosenSteTypID(), 21);
    // The canton comes before the type, because the type list follows the canton. With the wrong
    // list findData gives -1 and the choice would be empty.
    dialog.chooseKanton(QLatin1String(c.kanton));
    dialog.cmbTyp().setCurrentIndex(dialog.cmbTyp().findData(c.type));
    dialog.Weiter_Click();
    EXPECT_EQ(clients::returnContext().gStammdatenModus, "Copy");
    EXPECT_EQ(feld("KurzBez"), text("Kopie von") + " Alpha");
    EXPECT_EQ(feld("PID"), c.pid);
    EXPECT_EQ(feld("RegisterNr"), c.registerNr);
    EXPECT_EQ(feld("SteTypID"), QString::number(c.type));
    // The deadline is dropped in both cases, even when the copy stays in its canton.
    EXPECT_EQ(feld("Fristdatum"), "");
    EXPECT_EQ(clients::gKunde().Kanton, QLatin1String(c.kanton));
  }
}

TEST_F(NewReturnDialogTest, AUserSeesHisGroupsWithTheMainGroupChosen) {
  // The user database must exist with its groups before the dialog is built, as the group list is
  // checked right after construction.
  auto users = must(core::schema::createUserDb(core::gProjekt().DbPfad + QStringLiteral("BKTO.fisk")));
  for (const char* row : {"(1, 'Admin', '')", "(3, 'Buchhaltung', '')", "(5, 'Revision', '')", "(7, 'Andere', '')"})
    must(users.execute(QStringLiteral("INSERT INTO U_GRUPPE (Id, Name, Beschreibung) VALUES ") + QLatin1String(row)));
  core::Projekt& p = core::gProjekt();
  p.User = true;
  const QString sep(QChar(0xFF));
  // The group ids stand between separators, with one at each end as well. Of the four groups in
  // the table only 3 and 5 are listed here, so the box gets two entries, and the first one is
  // chosen.
  p.BGruppen = sep + "3" + sep + "5" + sep;
  clients::returnContext().gStammdatenModus = QStringLiteral("New");
  frmAuswahlKanton dialog;
  EXPECT_FALSE(dialog.cmbGruppe().isHidden());
  ASSERT_EQ(dialog.cmbGruppe().count(), 2);
  EXPECT_EQ(dialog.cmbGruppe().itemText(0), "Buchhaltung");
  EXPECT_EQ(dialog.cmbGruppe().itemText(1), "Revision");
  EXPECT_EQ(dialog.cmbGruppe().currentText(), "Buchhaltung");
  dialog.cmbGruppe().setCurrentIndex(1);
  dialog.Weiter_Click();
  // The field takes the id of the group, not its name: index 1 is Revision, which has id 5.
  EXPECT_EQ(feld("BGRuppe"), "5");
}

TEST_F(NewReturnDialogTest, BernListsItsTypesInTheUsersLanguage) {
  must(kundeDb().execute(QStringLiteral("INSERT INTO Kanton (KantonID, KantonBez) VALUES (2, 'BE')")));
  // The two rows differ only in id, language and name, so the language alone can tell them apart.
  must(kundeDb().execute(QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, "
                                        "SteTypName, InterneBez) VALUES (60, 3, 2, 1, 14, 'Steuererklärung', "
                                        "'2014-BE---J-K'), (61, 3, 2, 2, 14, 'Déclaration', '2014-BE---J-K')")));
  for (const auto& [language, expected] : {std::pair{1, QString::fromUtf8("Steuererklärung")},
                                           std::pair{2, QString::fromUtf8("Déclaration")}}) {
    SCOPED_TRACE(language);
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(language);
    clients::returnContext().gStammdatenModus = QStringLiteral("New");
    frmAuswahlKanton dialog;
    dialog.chooseKanton(QStringLiteral("BE"));
    // Both rows belong to BE, yet just the one in the user's language may be listed. The assertion
    // also guards the access to item 0.
    ASSERT_EQ(dialog.cmbTyp().count(), 1);
    EXPECT_EQ(dialog.cmbTyp().itemText(0), expected);
  }
}

TEST_F(NewReturnDialogTest, CancelEmptiesTheModeAndTheWindowLooksTidy) {
  open(kCompany, "Only");
  frmAuswahlKanton dialog;
  // The picture is taken before the cancel, while the dialog still has its state from the mode
  // Only.
  screenshot(dialog, QStringLiteral("new-return-only"));
  dialog.Abbrechen_Click();
  EXPECT_EQ(clients::returnContext().gStammdatenModus, "");
}

}  // namespace
}  // namespace shell_tests
