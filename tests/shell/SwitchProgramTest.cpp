// The program switch: staying, switching the return type in place, handing the return to the
// build of its canton and year, the command line, the started build's check of the return and
// the restart after a change of the server data folder.
#include "shell/SwitchProgram.h"

#include "core/DbState.h"
#include "core/EndInOrder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "shell/Benutzerrechte.h"
#include "shell/Password.h"
#include "shell/PasswordBox.h"
#include "shell/ServerFolder.h"
#include "shell/StartWork.h"
#include "shell/SwitchCommandLine.h"
#include "shell/SwitchServices.h"
#include "shell/SwitchedReturn.h"
#include "shell/frmAuswahlVerzeichnis.h"
#include "shell/frmGruppen.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/shell/ModalScript.h"
#include "tests/shell/StartupFixture.h"
#include "tests/shell/UserDbFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QThread>

namespace shell_tests {
namespace {

using testing_support::must;

// Exercises the program switch with its surroundings replaced by recorders, while the builds it
// starts are small shell scripts that really run. Calls to the switch services and the unload go
// into one list, so their order can be compared; the program starter notes what was started and
// whether the databases were closed by then. Each script writes its arguments to a file, which the
// tests read back to see what the next build receives. Later tests cover the command line, the
// started build's check of the return, and the restart after the server data folder changes.
constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kOk = 1;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The switch services as a test sets them, with every call recorded.
class RecordingSwitchServices final : public shell::SwitchServices {
 public:
  // Empty means that no return is open.
  std::optional<shell::OpenReturn> open;
  // The switch falls back on this key when its caller passes none.
  std::optional<QString> menuKey;
  // Points to the fixture's list, which must outlive this object. It has to be set before the
  // first recorded call, since the methods use it unchecked.
  QStringList* calls = nullptr;

  std::optional<shell::OpenReturn> openReturn() const override { return open; }
  std::optional<QString> currentMenuKey() const override { return menuKey; }
  void saveCurrentStammdaten() override { *calls << QStringLiteral("save"); }
  void rebuildMenusAndForms() override { *calls << QStringLiteral("rebuild"); }
  void forgetOpenReturn() override { *calls << QStringLiteral("forget"); }
  void closeMainForm() override { *calls << QStringLiteral("closeMainForm"); }
  void clearAll() override { *calls << QStringLiteral("clearAll"); }
};

class SwitchProgramTest : public UserDbFixture {
 protected:
  void SetUp() override {
    UserDbFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    // The type the open returns are measured against: a return of type 11 is one step away, one of
    // type 12 is two.
    p.STETyp = 10;
    p.Proj_DB = dir() + QStringLiteral("GE/GE15J.MDB");
    QDir().mkpath(dir() + QStringLiteral("GE"));
    // A real file, so that closing it before a switch and reopening it after a failed start can be
    // observed.
    core::gProjDB() = must(platform::Database::create(p.Proj_DB));
    auto services = std::make_unique<RecordingSwitchServices>();
    services->calls = &calls;
    // Keeps a plain pointer before ownership moves to the shell; it is valid only as long as the
    // shell holds these services.
    services_ = services.get();
    shell::setSwitchServices(std::move(services));
    // The end goes through the main window's unload, without "EXIT" first.
    core::setEndInOrder([this](bool runExit) { calls << (runExit ? QStringLiteral("end after EXIT") : QStringLiteral("unload")); });
    shell::programStarter() = [this](const QString& program, const QStringList& arguments) {
      started << QFileInfo(program).fileName();
      // Taken at the moment of starting, because the next build must not find the databases still
      // held by this one.
      closedAtStart = !core::gKundeDB() && !core::gProjDB();
      return QProcess::startDetached(program, arguments);
    };
  }

  // A build's program file that writes its argument count and arguments beside itself.
  void install(const char* name, bool executable = true) const {
    const QString path = dir() + QStringLiteral("PGMS/") + QLatin1String(name);
    QDir().mkpath(dir() + QStringLiteral("PGMS"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script writes to a temporary name and renames it at the end, so a reader that waits for
    // the .out file never sees half of it.
    file.write(
        "#!/bin/sh\nout=\"$0.out\"\necho \"$#\" > \"$out.tmp\"\nfor a in \"$@\"; do echo \"$a\" >> \"$out.tmp\"; done\n"
        "mv \"$out.tmp\" \"$out\"\n");
    file.close();
    // Without the execute permission the file counts as installed but cannot be started, which is
    // how a failed start is produced.
    if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }
  // What the program received, once it wrote it.
  QStringList received(const char* name) const {
    const QString path = dir() + QStringLiteral("PGMS/") + QLatin1String(name) + QStringLiteral(".out");
    // The program runs detached, so its file is awaited for up to ten seconds. If it never
    // appears, opening fails and the result is an empty list.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(path) && waited.elapsed() < 10000) QThread::msleep(20);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The first entry is the argument count, the rest are the arguments. Empty lines are dropped,
    // so an empty argument would show only in the count.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  // The return id is fixed at 4711 and gross-up is off; a test that needs gross-up sets it
  // afterwards.
  static shell::OpenReturn aReturn(const char* kanton, int jahr, int type) {
    return {QString::fromLatin1(kanton), static_cast<std::int16_t>(jahr), 4711, static_cast<std::int16_t>(type), false};
  }
  // Reads the user's root key, where the switch leaves the canton and year of the return.
  static QString rootValue(const char* name) {
    return core::QueryRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QString::fromLatin1(name), {});
  }
  QStringList messages() const {
    QStringList shown;
    // The cast is needed because dialogs() is not const; the boxes are only read.
    for (const auto& box : const_cast<SwitchProgramTest*>(this)->dialogs().msgBoxes) shown << box.text;
    return shown;
  }
  // Runs the switch; its answer, or nothing when the program ended.
  std::optional<bool> run(bool anyCanton, QString key = {}, bool noSave = false) {
    std::optional<bool> answer;
    // When the program ends, the exception leaves the lambda before the assignment, so answer
    // stays empty and exited becomes true.
    exited = endsWith([&] { answer = shell::SwitchProgram(anyCanton, noSave, key, false); }).has_value();
    // The switch may fill in the key it was given, so its value after the call is kept for the
    // tests.
    lastKey = key;
    return answer;
  }

  RecordingSwitchServices* services_ = nullptr;
  QStringList calls;
  QStringList started;
  bool closedAtStart = false;
  bool exited = false;
  QString lastKey;
};

// Types up to one step apart count as close enough and change nothing. From two steps on, such as
// 10 to 12 or 10 to 8, the new type is stored and the menus are rebuilt. A different gross-up
// rebuilds them only if the user may choose it.
TEST_F(SwitchProgramTest, TheOwnBuildKeepsTheReturnAndSwitchesItsTypeWhenFarApart) {
  const struct {
    const char* name;
    int type;
    bool grossUpUser;
    bool grossUp;
    bool rebuild;
  } cases[] = {
      {"same type", 10, false, false, false},
      {"type + 1", 11, false, false, false},
      {"type - 1", 9, false, false, false},
      {"type + 2", 12, false, false, true},
      {"type - 2", 8, false, false, true},
      {"gross-up differs, user may choose", 10, true, true, true},
      {"gross-up differs, no choice", 10, false, true, false},
  };
  for (const auto& c : cases) {
    calls.clear();
    core::Projekt& p = core::gProjekt();
    p.STETyp = 10;
    p.GrossUp = false;
    p.GrossUpUser = c.grossUpUser;
    // Removes the type stored by an earlier row, which could otherwise pass for this row's result.
    core::DeleteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("STETyp"));
    services_->open = aReturn("GE", 2014, c.type);
    services_->open->GrossUp = c.grossUp;
    EXPECT_EQ(run(false), true) << c.name;
    EXPECT_EQ(calls, c.rebuild ? QStringList{QStringLiteral("rebuild")} : QStringList{}) << c.name;
    const QString stored =
        core::QueryRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("STETyp"), {});
    // Only the distance between the types decides this: the gross-up row rebuilds the menus but
    // stores no type.
    EXPECT_EQ(stored, std::abs(c.type - 10) > 1 ? QString::number(c.type) : QString()) << c.name;
    // Checked only for rows that rebuild, since the flag may still be set from an earlier row.
    EXPECT_TRUE(core::runState().gMenusBuilt || !c.rebuild) << c.name;
  }
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SwitchProgramTest, AReturnOfAnotherCantonGoesToItsBuild) {
  // A build's name carries the canton and the year after the return's: a ZH return of 2014 belongs
  // to FISKJZH15.
  install("FISKJZH15");
  services_->open = aReturn("ZH", 2014, 40);
  services_->menuKey = QStringLiteral("GHS GHA");
  dialogs().msgBoxAnswers.push_back(kYes);
  run(false);
  EXPECT_TRUE(exited);
  EXPECT_EQ(lastKey, QStringLiteral("GHS GHA"));
  EXPECT_EQ(messages(), QStringList{text("Programmwechsel")});
  // The client's data must be saved before the main window is unloaded.
  EXPECT_EQ(calls, (QStringList{QStringLiteral("save"), QStringLiteral("unload")}));
  EXPECT_EQ(rootValue("Kanton"), QStringLiteral("ZH"));
  EXPECT_EQ(rootValue("Jahr"), QStringLiteral("2014"));
  EXPECT_EQ(started, QStringList{QStringLiteral("FISKJZH15")});
  EXPECT_TRUE(closedAtStart);
  // Id and key travel as one argument, so the space in the key does not split it; the id is padded
  // to ten digits.
  EXPECT_EQ(received("FISKJZH15"), (QStringList{QStringLiteral("1"), QStringLiteral("<0000004711><GHS GHA>")}));
}

TEST_F(SwitchProgramTest, DecliningForgetsTheReturn) {
  install("FISKJZH15");
  services_->open = aReturn("ZH", 2014, 40);
  dialogs().msgBoxAnswers.push_back(kNo);
  EXPECT_EQ(run(false, QStringLiteral("BERECHNUNG")), false);
  // After a No the return is dropped and nothing is saved or unloaded; the program stays usable
  // with both databases open.
  EXPECT_EQ(calls, QStringList{QStringLiteral("forget")});
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(core::gKundeDB() && core::gProjDB());
}

TEST_F(SwitchProgramTest, AMissingOrUnknownBuildIsNotInstalled) {
  install("FISKJZH15");
  // BE has no program file here, XX is not a canton, and the lower-case zh does not match although
  // the ZH build is installed. None of them gets as far as the switch question.
  for (const char* kanton : {"BE", "XX", "zh"}) {
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers.push_back(kOk);
    services_->open = aReturn(kanton, 2014, 40);
    EXPECT_EQ(run(false), false) << kanton;
    EXPECT_EQ(messages(), QStringList{text("Der von Ihnen ausgewählte Kanton ist noch nicht installiert.")}) << kanton;
  }
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(SwitchProgramTest, AFailedStartReopensTheDatabases) {
  install("FISKJZH15", false);
  services_->open = aReturn("ZH", 2014, 40);
  // The first answer accepts the switch, the second closes the message about the failed start.
  dialogs().msgBoxAnswers = {kYes, kOk};
  EXPECT_EQ(run(false, QStringLiteral("GHS GHA")), false);
  EXPECT_FALSE(exited);
  // The starter notes the name before it tries to start, so the failed attempt is listed too.
  EXPECT_EQ(started, QStringList{QStringLiteral("FISKJZH15")});
  EXPECT_EQ(messages(), (QStringList{text("Programmwechsel"),
                                     text("Der von Ihnen ausgewählte Kanton ist noch nicht installiert.")}));
  ASSERT_TRUE(core::gKundeDB() && core::gProjDB());
  EXPECT_EQ(core::gProjDB()->path(), core::gProjekt().Proj_DB);
  // A query shows that the reopened client database really works and is not just a set pointer.
  EXPECT_TRUE(must(core::gKundeDB()->select(QStringLiteral("SELECT 1 FROM A_SteuerPflV"))).rows.size() > 0);
}

TEST_F(SwitchProgramTest, AnyCantonPrefersTheTargetThenTheOwnThenTheLastInstalled) {
  install("FISKJBE14");
  install("FISKJZH14");
  // A 2013 return needs a build of year 14. Neither LU nor the own GE is installed for it, so of
  // BE and ZH the last one is taken.
  services_->open = aReturn("LU", 2013, 40);
  dialogs().msgBoxAnswers.push_back(kYes);
  run(true, QStringLiteral("BERECHNUNG"));
  EXPECT_TRUE(exited);
  EXPECT_EQ(started, QStringList{QStringLiteral("FISKJZH14")});
  EXPECT_EQ(received("FISKJZH14"), (QStringList{QStringLiteral("1"), QStringLiteral("<0000004711><BERECHNUNG>")}));
  // The stored canton is that of the return, not that of the ZH build which was started.
  EXPECT_EQ(rootValue("Kanton"), QStringLiteral("LU"));

  started.clear();
  // With the own canton's build now present, it wins over the ZH build for the same return.
  install("FISKJGE14");
  dialogs().msgBoxAnswers.push_back(kYes);
  run(true, QStringLiteral("BERECHNUNG"));
  EXPECT_EQ(started, QStringList{QStringLiteral("FISKJGE14")});
  // The result is not needed; the call waits until the detached script has finished writing in the
  // test folder.
  received("FISKJGE14");
}

TEST_F(SwitchProgramTest, AnyCantonStaysForTheOwnYear) {
  // A 2014 return already fits this build's year, so when any canton will do there is nothing to
  // switch, even for ZH.
  services_->open = aReturn("ZH", 2014, 40);
  EXPECT_EQ(run(true, QStringLiteral("BERECHNUNG")), true);
  EXPECT_TRUE(calls.isEmpty());
}

TEST_F(SwitchProgramTest, WithoutAReturnTheChoiceAndTheBrowserYearDecide) {
  // With no return open there is nothing to hand over: the answer is true and no service is
  // called.
  EXPECT_EQ(run(false), true);
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(SwitchProgramTest, LockingSwitchesTheLockAndRebuildsTheMenus) {
  shell::SwitchSperre();
  EXPECT_TRUE(core::gProjekt().Gesperrt);
  // Looks at the lock through GetGesperrt() as well as in the application object, so the two must
  // agree.
  EXPECT_TRUE(shell::GetGesperrt());
  shell::SwitchSperre();
  EXPECT_FALSE(shell::GetGesperrt());
  EXPECT_EQ(calls, (QStringList{QStringLiteral("rebuild"), QStringLiteral("rebuild")}));
}

TEST_F(SwitchProgramTest, TheCommandLineReadsBack) {
  const QString line = shell::SwitchCommandLine(4711, QStringLiteral("NEUKUNDEN"));
  EXPECT_EQ(line, QStringLiteral("<0000004711><NEUKUNDEN>"));
  const auto read = shell::ParseCommandLine(line);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->returnId, 4711);
  EXPECT_EQ(read->key, QStringLiteral("NEUKUNDEN"));
  // Both bracketed parts must be complete and the id numeric. An empty key is accepted, and the
  // key stops at the first closing bracket, so "<A>B>" yields "A".
  const struct {
    const char* text;
    std::optional<int> id;
    const char* key;
  } cases[] = {
      {"", std::nullopt, ""},           {"<", std::nullopt, ""},
      {"<00000047", std::nullopt, ""},  {"<abcdefghij><X>", std::nullopt, ""},
      {"<0000004711>", std::nullopt, ""}, {"<0000004711><", std::nullopt, ""},
      {"<0000004711><>", 4711, ""},     {"<0000004711><GHS GHA>", 4711, "GHS GHA"},
      {"<0000004711><A>B>", 4711, "A"},
  };
  for (const auto& c : cases) {
    const auto got = shell::ParseCommandLine(QString::fromLatin1(c.text));
    EXPECT_EQ(got.has_value(), c.id.has_value()) << c.text;
    // The contents are compared only where a result was expected and given; the line before
    // reports any mismatch.
    if (got && c.id) {
      EXPECT_EQ(got->returnId, *c.id) << c.text;
      EXPECT_EQ(got->key, QString::fromLatin1(c.key)) << c.text;
    }
  }
}

TEST_F(SwitchProgramTest, TheStartedBuildOpensOnlyReturnsOfTheUsersGroups) {
  core::Projekt& p = core::gProjekt();
  // In user mode a return opens only if its group is among the user's, so one without a group is
  // refused. Without user mode it is the reverse: only the return without a group opens. The
  // administrator passes the group check, but not with an id that does not exist.
  const struct {
    const char* name;
    bool user;
    bool admin;
    int id;
    bool opens;
  } cases[] = {
      {"user3, group 3", true, false, erklaerung::group3, true},
      {"user3, group 7", true, false, erklaerung::group7, false},
      {"user3, no group", true, false, erklaerung::none, false},
      {"administrator, group 7", true, true, erklaerung::group7, true},
      {"no user mode, group 3", false, false, erklaerung::group3, false},
      {"no user mode, no group", false, false, erklaerung::none, true},
      {"unknown return", true, true, 9999, false},
  };
  // The name is set before the groups are fetched, since they are those of the current user.
  p.Benutzer = QStringLiteral("user3");
  const QString gruppen = shell::GetBenutzerGruppen();
  // An empty script, because no row should open a dialog.
  const ModalScript noPrompt;
  for (const auto& c : cases) {
    p.User = c.user;
    p.Admin = c.admin;
    p.BGruppen = c.user ? gruppen : QString();
    EXPECT_EQ(shell::MayOpenSwitchedReturn(c.id), c.opens) << c.name;
  }
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SwitchProgramTest, TheStartedBuildAsksForTheReturnsPassword) {
  // The administrator gets past the groups but still has to give the return's own password; a
  // wrong one is reported and the return stays closed.
  core::gProjekt().Admin = true;
  dialogs().msgBoxAnswers.push_back(kOk);
  ModalScript script;
  script.then<shell::Password>([](shell::Password& d) {
    d.txtPasswort().setText(QStringLiteral("falsch1"));
    d.btnOK().click();
  });
  EXPECT_FALSE(shell::MayOpenSwitchedReturn(erklaerung::hashed));
  EXPECT_EQ(messages(), QStringList{text("Sie haben nicht das richtige Password eingegeben!")});
}

// Adds access to the server folder setting, which lies under the machine's key and not under the
// user's.
class ServerFolderRestartTest : public SwitchProgramTest {
 protected:
  static QString server() {
    return core::QueryRegValue(core::Hive::LocalMachine, core::regKeys().gRegKeyRoot,
                               QStringLiteral("SERVER_DB_Pfad_J"), {});
  }
  static void setServer(const QString& folder) {
    core::WriteRegValue(core::Hive::LocalMachine, core::regKeys().gRegKeyRoot, QStringLiteral("SERVER_DB_Pfad_J"),
                        folder);
  }
};

TEST_F(ServerFolderRestartTest, RemovingTheServerFolderAsksAndEndsWhenItIsInUse) {
  const struct {
    const char* name;
    // Empty stands for the folder in use, whose path is known only while the test runs.
    QString folder;
    int answer;
    QString after;
    // Removing the folder in use closes the form, saves and clears before the unload; removing
    // another folder calls none of these.
    QStringList calls;
    bool ends;
  } cases[] = {
      {"No", QStringLiteral("/srv/fisk/"), kNo, QStringLiteral("/srv/fisk/"), {}, false},
      {"Yes", QStringLiteral("/srv/fisk/"), kYes, QString(), {}, false},
      {"Yes, folder in use",
       QString(),
       kYes,
       QString(),
       {QStringLiteral("closeMainForm"), QStringLiteral("save"), QStringLiteral("clearAll"), QStringLiteral("unload")},
       true},
  };
  for (const auto& c : cases) {
    calls.clear();
    dialogs().rtfMessages.clear();
    // Using the current DbPfad here is what turns the last row into the case that must end the
    // program.
    setServer(c.folder.isEmpty() ? core::gProjekt().DbPfad : c.folder);
    dialogs().rtfAnswers.push_back(c.answer);
    const bool ended = endsWith([] { shell::DBPfadDel(); }).has_value();
    EXPECT_EQ(ended, c.ends) << c.name;
    EXPECT_EQ(server(), c.after) << c.name;
    EXPECT_EQ(calls, c.calls) << c.name;
    ASSERT_EQ(dialogs().rtfMessages.size(), 1u) << c.name;
    EXPECT_EQ(dialogs().rtfMessages[0].fileName, QStringLiteral("Sicher.rtf")) << c.name;
  }
}

TEST_F(ServerFolderRestartTest, ChoosingTheServerFolderRestartsTheOwnBuild) {
  // A server folder is already set, so the first call must leave both the setting and the program
  // alone.
  setServer(QStringLiteral("/srv/fisk/"));
  shell::DBPfad();
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_EQ(server(), QStringLiteral("/srv/fisk/"));

  setServer(QString());
  install("FISKJGE15");
  const QString chosen = dir() + QStringLiteral("server");
  QDir().mkpath(chosen);
  ModalScript script;
  // Queued before DBPfad() is called, because the folder window is modal and the call returns only
  // after it closes.
  script.then<shell::frmAuswahlVerzeichnis>([&chosen](shell::frmAuswahlVerzeichnis& d) {
    d.Text1().setText(chosen);
    d.cmdUebernehmen().click();
  });
  EXPECT_TRUE(endsWith([] { shell::DBPfad(); }).has_value());
  // The stored path gets a trailing backslash that the chosen one did not have.
  EXPECT_EQ(server(), chosen + QLatin1Char('\\'));
  EXPECT_EQ(calls, (QStringList{QStringLiteral("closeMainForm"), QStringLiteral("unload")}));
  EXPECT_EQ(started, QStringList{QStringLiteral("FISKJGE15")});
  EXPECT_TRUE(closedAtStart);
  // An argument count of 0: the own build is started afresh, with no return handed over.
  EXPECT_EQ(received("FISKJGE15"), QStringList{QStringLiteral("0")});
}

}  // namespace
}  // namespace shell_tests
