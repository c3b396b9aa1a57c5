// The accounts and groups lists and the properties of an account.
#include "shell/frmBenutzer.h"
#include "shell/frmGruppen.h"

#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "shell/Anmeldung.h"
#include "shell/KennwortHash.h"
#include "shell/Password2.h"
#include "shell/PasswordBox.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/shell/ModalScript.h"
#include "tests/shell/UserDbFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>

namespace shell_tests {
namespace {

using shell::frmBenutzer;
using shell::frmGruppen;
using testing_support::must;

// The German source text is itself the key in many calls. It has to be read as UTF-8, or keys with
// umlauts would not be found.
QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Fixture for the administration windows. An account's properties are modal, so a test queues its
// steps in a ModalScript before it opens them, and the steps then work on the open window. What
// was saved is read back from the database: U_BENUTZER holds the accounts, U_GRUPPE the groups and
// U_ZUGRIFF the memberships.
class AdministrationTest : public UserDbFixture {
 protected:
  // A placeholder cannot stand for a column name, so the name is put into the statement's text and
  // only the id is bound.
  QVariant column(const char* name, int id) const {
    return value(QStringLiteral("SELECT %1 FROM U_BENUTZER WHERE Id = ?").arg(QLatin1String(name)), {id});
  }
  // Returns a count instead of a yes or no, so that a membership stored twice is noticed.
  qint64 memberships(int benutzer, int gruppe) const {
    return value(QStringLiteral("SELECT COUNT(*) FROM U_ZUGRIFF WHERE Benutzer = ? AND Gruppe = ?"), {benutzer, gruppe})
        .toLongLong();
  }
  // Opens the properties of the account while the script acts on them.
  static void edit(int id, const std::function<void(frmBenutzer&)>& act) {
    // The script must be filled before Show, which does not return until the window is closed.
    ModalScript script;
    script.then<frmBenutzer>(act);
    frmBenutzer dialog;
    dialog.intUserId = id;
    dialog.Show();
  }
  static void apply(frmBenutzer& d) { d.btnUebernehmen().click(); }
  // The cast is needed because dialogs() cannot be called on a const fixture.
  QStringList messages() const {
    QStringList shown;
    for (const auto& box : const_cast<AdministrationTest*>(this)->dialogs().msgBoxes) shown << box.text;
    return shown;
  }
  // Finds the row by the id it stands for, since positions change when rows come and go. Gives -1
  // when the list has no such row.
  static int rowOf(const frmGruppen& list, int id) {
    for (int r = 0; r < list.grdListe().rowCount(); ++r)
      if (list.rowId(r) == id) return r;
    return -1;
  }
};

TEST_F(AdministrationTest, ANewAccountCancelledLeavesNothing) {
  const qint64 before = count(QStringLiteral("U_BENUTZER"));
  frmGruppen list;
  // Type 1 lists accounts and type 0 groups. It is set before Form_Load, which fills the list
  // accordingly.
  list.intTyp = 1;
  list.Form_Load();
  ModalScript script;
  script.then<frmBenutzer>([](frmBenutzer& d) { d.btnAbbrechen().click(); });
  list.Neu_Click();
  EXPECT_EQ(count(QStringLiteral("U_BENUTZER")), before);
  // The list must not keep a row for the cancelled account either.
  EXPECT_EQ(list.grdListe().rowCount(), before);
}

TEST_F(AdministrationTest, ANewAccountWithoutMainGroupGetsGroupZero) {
  frmGruppen list;
  list.intTyp = 1;
  list.Form_Load();
  ModalScript script;
  script.then<frmBenutzer>([](frmBenutzer& d) {
    // Nothing is preselected, and the test leaves it that way: saving must turn the missing choice
    // into 0, not into a null.
    EXPECT_EQ(d.cmbGruppe().currentIndex(), -1);
    d.txtLogin().setText(QStringLiteral("neu"));
    apply(d);
  });
  list.Neu_Click();
  const int id = value(QStringLiteral("SELECT Id FROM U_BENUTZER WHERE Name = 'neu'")).toInt();
  EXPECT_EQ(column("Gruppe", id), QVariant(0));
  // The new account is expected at the end of the list, selected, and with an empty group column
  // because group 0 was never picked by name.
  const int last = list.grdListe().rowCount() - 1;
  EXPECT_EQ(list.rowId(last), id);
  EXPECT_EQ(list.grdListe().item(last, 4)->text(), QString());
  EXPECT_TRUE(list.grdListe().selectionModel()->isRowSelected(last, {}));
}

TEST_F(AdministrationTest, ALoginNameInAnotherCaseIsTaken) {
  dialogs().msgBoxAnswers.push_back(1);
  edit(konto::user3, [](frmBenutzer& d) {
    // The name in use differs only in case, the umlaut included, so a comparison that folds plain
    // ASCII letters would miss it.
    d.txtLogin().setText(QStringLiteral("PRÜFER"));
    apply(d);
    EXPECT_TRUE(d.isVisible());
    // A refused save leaves the window open, so the step has to close it for Show to return.
    d.btnAbbrechen().click();
  });
  EXPECT_EQ(messages(), QStringList{text("Loginbestehtschon")});
  EXPECT_EQ(column("Name", konto::user3), QVariant(QStringLiteral("user3")));
}

TEST_F(AdministrationTest, TickUntickTickLeavesOneMembership) {
  // Each state is saved in an opening of its own, so the last tick meets whatever the untick left
  // in the table.
  for (const bool member : {true, false, true})
    edit(konto::Pruefer, [member](frmBenutzer& d) {
      d.setMitglied(7, member);
      apply(d);
    });
  EXPECT_EQ(memberships(konto::Pruefer, 7), 1);
}

TEST_F(AdministrationTest, ThePasswordIsKeptAskedTwiceAndNeedsSixCharacters) {
  const QString before = column("Kennwort", konto::user3).toString();
  // Saving without touching the password field must leave the stored value as it is.
  edit(konto::user3, apply);
  EXPECT_EQ(column("Kennwort", konto::user3).toString(), before);

  dialogs().msgBoxAnswers.push_back(1);
  {
    // This script lives in a block of its own, so it is gone before the second one below is
    // created.
    ModalScript script;
    script
        .then<frmBenutzer>([](frmBenutzer& d) {
          d.txtPasswort().setText(QStringLiteral("abcde"));
          // Setting the text moves no focus, so the handler is called directly. It opens Password2
          // for the repetition, which is why the script's next step waits for that window.
          d.txtPasswort_LostFocus();
        })
        .then<shell::Password2>([](shell::Password2& d) {
          d.txtPasswort().setText(QStringLiteral("abcde"));
          d.btnOK().click();
        })
        .then<frmBenutzer>([](frmBenutzer& d) {
          // Both entries agree, yet five characters are too few. The length is checked on saving,
          // and the window stays open with nothing stored.
          apply(d);
          EXPECT_TRUE(d.isVisible());
          d.btnAbbrechen().click();
        });
    frmBenutzer dialog;
    dialog.intUserId = konto::user3;
    dialog.Show();
  }
  EXPECT_EQ(messages(), QStringList{text("Es sind nur Kennwörter mit mindestens 6 Zeichen zugelassen")});
  EXPECT_EQ(column("Kennwort", konto::user3).toString(), before);

  ModalScript script;
  script
      .then<frmBenutzer>([](frmBenutzer& d) {
        // Exactly six characters, the shortest password that is accepted.
        d.txtPasswort().setText(QStringLiteral("neues1"));
        d.txtPasswort_LostFocus();
      })
      .then<shell::Password2>([](shell::Password2& d) {
        d.txtPasswort().setText(QStringLiteral("neues1"));
        d.btnOK().click();
      })
      .then<frmBenutzer>(apply);
  frmBenutzer dialog;
  dialog.intUserId = konto::user3;
  dialog.Show();
  // The column must hold a hash and not the typed text, and that hash must match the new password.
  EXPECT_TRUE(shell::IsKennwortHash(column("Kennwort", konto::user3).toString()));
  EXPECT_TRUE(shell::VerifyKennwort(QStringLiteral("neues1"), column("Kennwort", konto::user3).toString()).match);
}

TEST_F(AdministrationTest, TheAdministratorStaysInItsGroupAndCannotBeDeleted) {
  edit(konto::Administrator, [](frmBenutzer& d) {
    EXPECT_FALSE(d.cmbGruppe().isEnabled());
    EXPECT_FALSE(d.Check(1).isEnabled());
    EXPECT_TRUE(d.Check(4).isEnabled());
    EXPECT_FALSE(d.grdGruppen().isEnabled());
    // A disabled combo box still takes an index set from code, so saving itself has to hold on to
    // group 1.
    d.cmbGruppe().setCurrentIndex(d.cmbGruppe().findData(3));
    apply(d);
  });
  EXPECT_EQ(column("Gruppe", konto::Administrator), QVariant(1));

  dialogs().msgBoxAnswers.push_back(1);
  frmGruppen list;
  list.intTyp = 1;
  list.Form_Load();
  list.grdListe().selectRow(rowOf(list, konto::Administrator));
  list.Loeschen_Click();
  EXPECT_EQ(messages(), QStringList{text("Der Administrator kann nicht gelöscht werden")});
  // The count shows that the refused deletion left all eight accounts in place.
  EXPECT_EQ(count(QStringLiteral("U_BENUTZER")), 8);
}

TEST_F(AdministrationTest, DeletingAnAccountTakesItsMemberships) {
  frmGruppen list;
  list.intTyp = 1;
  list.Form_Load();
  list.grdListe().selectRow(rowOf(list, konto::user3));
  list.Loeschen_Click();
  EXPECT_TRUE(column("Name", konto::user3).isNull());
  // The 2 is the id of user3. The account has memberships beforehand, in groups 3 and 5, so there
  // is something to remove.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM U_ZUGRIFF WHERE Benutzer = 2")), QVariant(0));
  EXPECT_EQ(rowOf(list, konto::user3), -1);
}

TEST_F(AdministrationTest, AGroupInUseIsNotDeleted) {
  {
    auto db = users();
    must(db.execute(QStringLiteral("INSERT INTO U_GRUPPE (Id, Name) VALUES (9, 'Weitere')")));
    // Group 9 is nobody's main group and has no return; one membership is all that refers to it.
    must(db.execute(QStringLiteral("INSERT INTO U_ZUGRIFF (Benutzer, Gruppe) VALUES (3, 9)")));
  }
  const QString mainGroup =
      text("Die Gruppe kann nicht gelöscht werden, da noch Benutzer existieren, die dieser Gruppe zugeordnet sind.");
  const QString returns = text(
      "Die Gruppe kann nicht gelöscht werden, da noch Benutzer existieren, die dieser Steuererklärungen zugeordnet "
      "sind.");
  // An account's main group or a return blocks the deletion, a mere membership does not. Group 3
  // has both obstacles, and the message about the main group comes first.
  const struct {
    const char* name;
    int gruppe;
    QString message;  // empty: deleted
  } cases[] = {
      {"main group", 5, mainGroup},
      {"group of a return", 7, returns},
      {"both", 3, mainGroup},
      {"only a membership", 9, QString()},
  };
  for (const auto& c : cases) {
    dialogs().msgBoxes.clear();
    // An answer is queued only where a box is expected, so none is left over for the next row.
    if (!c.message.isEmpty()) dialogs().msgBoxAnswers.push_back(1);
    frmGruppen list;
    list.intTyp = 0;
    list.Form_Load();
    list.grdListe().selectRow(rowOf(list, c.gruppe));
    list.Loeschen_Click();
    EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.name;
    const bool kept = value(QStringLiteral("SELECT COUNT(*) FROM U_GRUPPE WHERE Id = ?"), {c.gruppe}).toInt() == 1;
    EXPECT_EQ(kept, !c.message.isEmpty()) << c.name;
    // The list and the table must agree: a refused group keeps its row, a deleted one loses it.
    EXPECT_EQ(rowOf(list, c.gruppe) >= 0, kept) << c.name;
  }
  // Deleting group 9 must take its membership along, or the table would point to a group that is
  // gone.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM U_ZUGRIFF WHERE Gruppe = 9")), QVariant(0));
}

TEST_F(AdministrationTest, GroupsAreEditedInTheListAndSaved) {
  frmGruppen list;
  list.intTyp = 0;
  list.Form_Load();
  // Groups have no window of their own. They are edited in the rows, so the edit button is
  // labelled as the save button.
  EXPECT_EQ(list.btnBearbeiten().text(), text("btnSpeichern"));
  // Only adds a row here, so no script is needed; the texts reach the table with Bearbeiten_Click.
  list.Neu_Click();
  const int last = list.grdListe().rowCount() - 1;
  list.grdListe().item(last, 1)->setText(QStringLiteral("Neue Gruppe"));
  list.grdListe().item(last, 2)->setText(QStringLiteral("Beschreibung"));
  list.Bearbeiten_Click();
  EXPECT_EQ(value(QStringLiteral("SELECT Name FROM U_GRUPPE WHERE Id = ?"), {list.rowId(last)}),
            QVariant(QStringLiteral("Neue Gruppe")));
}

TEST_F(AdministrationTest, AnEmptiedLoginTimeClearsIt) {
  {
    auto db = users();
    // The stored form is year first, while the window shows day.month.year, as checked below.
    must(db.execute(QStringLiteral("UPDATE U_BENUTZER SET LoginDatum = '2016-03-01 08:15:00' WHERE Id = 2")));
  }
  edit(konto::user3, [](frmBenutzer& d) {
    EXPECT_EQ(d.txtLoginDatum().text(), QStringLiteral("01.03.2016 08:15:00"));
    EXPECT_EQ(d.windowTitle(), text("Eigenschaften von") + QStringLiteral(" user3"));
    EXPECT_TRUE(d.isMitglied(3));
    EXPECT_TRUE(d.isMitglied(5));
    EXPECT_FALSE(d.isMitglied(7));
    d.txtLoginDatum().clear();
    apply(d);
  });
  // An emptied field must be stored as null, not as an empty text or the old time.
  EXPECT_TRUE(column("LoginDatum", konto::user3).isNull());
}

// Pictures of the three windows for a look (written to FISKARO_SCREENSHOTS when it is set).
TEST_F(AdministrationTest, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // The picture is taken and checked even when the folder is not set, so the test also proves that
  // each window can be drawn.
  const auto keep = [&folder](QWidget& window, const char* name) {
    const QPixmap picture = window.grab();
    EXPECT_FALSE(picture.isNull()) << name;
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      picture.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
  };
  // Path and skin are set before the first window is created, so that all of them are built with
  // these settings.
  core::gProjekt().Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  core::gProjekt().setSkin(QStringLiteral("1"));
  core::gProjekt().Benutzer = QStringLiteral("user3");
  {
    shell::Anmeldung login;
    EXPECT_EQ(login.size(), QSize(423, 324));
    EXPECT_EQ(login.findChildren<QLineEdit*>().size(), 2);
    login.txtBenutzer().setText(QStringLiteral("user3"));
    login.txtPasswort().setText(QStringLiteral("geheim"));
    keep(login, "login");
  }
  {
    frmGruppen list;
    list.intTyp = 1;
    list.Form_Load();
    keep(list, "accounts");
    frmGruppen groups;
    groups.intTyp = 0;
    groups.Form_Load();
    keep(groups, "groups");
  }
  ModalScript script;
  // Runs inside Show further down, while keep is still alive, so it may be captured by reference.
  script.then<frmBenutzer>([&keep](frmBenutzer& d) {
    keep(d, "properties");
    d.btnAbbrechen().click();
  });
  frmBenutzer dialog;
  dialog.intUserId = konto::user3;
  dialog.Show();
}

}  // namespace
}  // namespace shell_tests
