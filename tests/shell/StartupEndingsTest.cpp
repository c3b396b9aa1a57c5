// Each way the start-up ends, or goes on after a failure, as the user sees it.
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/SchemaUserDb.h"
#include "core/Projekt.h"
#include "core/StartWebUpdate.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "shell/Menu_Mdi.h"
#include "shell/StartupServices.h"
#include "shell/StartupTrace.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QFile>
#include <QFileInfo>

#include <ostream>

namespace shell_tests {
namespace {

using testing_support::must;
using Msg = testing_support::ScriptedDialogs::MsgBoxCall;

// Runs the whole start-up once for each row of a table and compares what the user gets to see with
// what the row expects. A row's arrange step changes the prepared folders, the settings or the
// replaceable services; its queued answers then press the buttons while start() runs. Afterwards
// the shared test body compares the ending, the recorded message boxes, the notice and whatever
// the row's check looks at. Arranging has to come before start(), and the expected texts are built
// after it, because they depend on the language in force. A separate test covers the exact wording
// for a missing client database.
constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kOk = 1;

// Both paths end in a slash, as the fixture supplies them, so the rows append a file name
// directly, as in data + "BKTO.fisk".
struct Folders {
  QString program;
  QString data;
};

// The rows fill this by position. The last two members have defaults and can be left out, but a
// row that sets notice must also give a check before it.
struct EndingCase {
  const char* name;
  // Runs after the fixture's set-up and before start(), so it can take away demo data or override
  // a service the set-up has put in place.
  std::function<void(const Folders&)> arrange;
  // One answer for each expected message box, in the order shown; a row without boxes leaves this
  // empty.
  std::deque<int> answers;
  // True when the start must leave through ProgramEnded, false when it must return with the
  // program still running.
  bool ends;
  // The message boxes, in order, made once the start has settled the language.
  std::function<std::vector<Msg>()> messages;
  // Anything else the case must leave behind.
  std::function<void(const Folders&)> check = {};
  // The notice of a missing form-data template is shown.
  bool notice = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

// Uses the language in force at the moment of the call, so expected texts must be looked up after
// the start and not while the table is built.
QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The existence of this file is what brings the login steps into the start; rows that test the
// login or the lock need it.
void makeUserDatabase(const Folders& f) { must(core::schema::createUserDb(f.data + QStringLiteral("BKTO.fisk"))); }

// Makes the start fail late, in the menu steps of SubMain, to show that an error there is reported
// under SubMain's title and ends the program.
class ThrowingForms final : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override { throw core::Error(91, QStringLiteral("Object variable not set")); }
};

// Three pieces of one question. Each is a key of its own and is translated separately before
// regionalQuestion() joins them.
const QString kRegionalQuestionKeys[] = {QStringLiteral("Die regionale Einstellungen wurden geändert."),
                                         QStringLiteral("Sie müssen den Computer neu starten"),
                                         QStringLiteral("Soll der Neustart jetzt durchgeführt werden?")};

// Asked before the language is chosen: in German.
QString german(const QString& key) { return core::GetSprachText(key, 1); }

// Joins the translated pieces with an empty line between them. It goes through german() because
// text() would follow the language settled later in the start.
std::vector<Msg> regionalQuestion() {
  const QString question = german(kRegionalQuestionKeys[0]) + QStringLiteral("\r\n\r\n") +
                           german(kRegionalQuestionKeys[1]) + QStringLiteral("\r\n\r\n") +
                           german(kRegionalQuestionKeys[2]);
  return {{question, 36, german(QStringLiteral("Regionale Einstellungen"))}};
}

std::vector<Msg> productNotReady() {
  QString message = QStringLiteral("* ") + text("msgProduktNichtFertig1") + QStringLiteral("\r\n\r\n") +
                    text("msgProduktNichtFertig2");
  // The placeholder is filled after both parts are joined, so it is found whichever part carries
  // it; the canton's name is itself looked up as a text.
  message.replace(QStringLiteral("%s"), text("GE"));
  return {{message, 36, QStringLiteral("Webupdate")}};
}

// Moves the return types of year id 14 to 12 instead of deleting them. The table stays filled, yet
// the start finds no type for its own year.
void withoutReturnTypes(const Folders& f) {
  auto db = must(platform::Database::open(f.data + QStringLiteral("fiskaroJur.MDB")));
  must(db.execute(QStringLiteral("UPDATE SteTyp SET JahrID = 12 WHERE JahrID = 14")));
}

// A counter shared by the hook set in SetUp and the checks in the table, which have no access to
// the fixture object. It outlives each test and must be reset before the next.
int& webUpdates() {
  static int count = 0;
  return count;
}

// The table is built during static initialisation, before any start has run. That is why messages
// and checks are stored as functions and evaluated later.
const EndingCase kEndingCases[] = {
    {"no template and no form-data database",
     [](const Folders& f) { QFile::remove(f.program + QStringLiteral("FORMULAR.DTX")); },
     {},
     true,
     [] { return std::vector<Msg>{}; },
     [](const Folders& f) {
       // With the template gone, the start must not leave a form-data database behind.
       EXPECT_FALSE(QFileInfo::exists(f.data + QStringLiteral("GE/GE15J.MDB")));
       // No language is chosen yet: the notice is the German one.
       EXPECT_EQ(core::gProjekt().Sprachwahl, 0);
     },
     true},
    {"no client database",
     [](const Folders& f) { QFile::remove(f.data + QStringLiteral("fiskaroJur.MDB")); },
     {kOk},
     true,
     [] {
       // The empty text switches off the text comparison for this box; style and title must still
       // match.
       return std::vector<Msg>{{QString(), 0, QStringLiteral("DBOeffnen")}};
     },
     [](const Folders& f) {
       // The failed opening must not create an empty client database, nor may the start get as far
       // as making a user database.
       EXPECT_FALSE(QFileInfo::exists(f.data + QStringLiteral("fiskaroJur.MDB")));
       EXPECT_FALSE(QFileInfo::exists(f.data + QStringLiteral("BKTO.fisk")));
     }},
    {"no return type, web update declined",
     withoutReturnTypes,
     {kNo},
     true,
     productNotReady,
     [](const Folders&) {
       EXPECT_EQ(webUpdates(), 0);
       // The flag is set even though the user declined the update.
       EXPECT_TRUE(core::runState().gForceRefUpdate);
     }},
    {"no return type, web update accepted",
     withoutReturnTypes,
     {kYes},
     true,
     productNotReady,
     [](const Folders&) { EXPECT_EQ(webUpdates(), 1); }},
    {"login refused",
     [](const Folders& f) {
       makeUserDatabase(f);
       // Replaces the password step, so no login window opens. A refusal ends the start without a
       // message and before the lock is even queried.
       shell::startupServices().CheckPassword = [](const QString&, bool) { return false; };
     },
     {},
     true,
     [] { return std::vector<Msg>{}; },
     [](const Folders&) { EXPECT_FALSE(shell::startupTrace().contains(QStringLiteral("GetGesperrt"))); }},
    {"program locked for a user",
     [](const Folders& f) {
       makeUserDatabase(f);
       shell::startupServices().CheckPassword = [](const QString&, bool) { return true; };
       // The lock is queried only after the login has succeeded, so the login date has to be
       // cleared again when the user is turned away.
       shell::startupServices().GetGesperrt = [] { return true; };
     },
     {kOk},
     true,
     [] {
       return std::vector<Msg>{{text("msgGesperrt"), 0, QString()}};
     },
     [](const Folders&) { EXPECT_TRUE(shell::startupTrace().contains(QStringLiteral("ClearLoginDatum"))); }},
    {"program locked for the administrator",
     [](const Folders& f) {
       makeUserDatabase(f);
       shell::startupServices().CheckPassword = [](const QString&, bool) { return true; };
       shell::startupServices().GetGesperrt = [] { return true; };
       // The same lock as in the row above, but an administrator passes it without a message.
       shell::startupServices().IsAdminUser = [] { return true; };
     },
     {},
     false,
     [] { return std::vector<Msg>{}; }},
    {"error in the first configuration part",
     [](const Folders&) {
       // The value is too large for the number it is read into, so the first configuration part
       // fails with error 6.
       platform::settings().setValue(platform::Hive::CurrentUser, cantonKey(QStringLiteral("GE")),
                                     QStringLiteral("Magnification"), QStringLiteral("99999"));
     },
     {kOk},
     true,
     [] {
       return std::vector<Msg>{{QStringLiteral("6: Overflow"), 16, QString()}};
     }},
    {"error in the continuation",
     [](const Folders&) { core::setCantonLayer(std::make_unique<ThrowingForms>()); },
     {kOk},
     true,
     [] {
       return std::vector<Msg>{{QStringLiteral("91: Object variable not set"), 16, QStringLiteral("Sub SubMain")}};
     }},
    {"error in the second configuration part",
     [](const Folders&) {
       shell::startupServices().CreateMenuOnline = [] {
         // Creates the main window before failing. Because the window exists, the start reports
         // the error and carries on.
         shell::menuMdi();
         throw core::Error(5, QStringLiteral("Invalid procedure call or argument"));
       };
     },
     {kOk},
     false,
     [] {
       return std::vector<Msg>{
           {QStringLiteral("5: Invalid procedure call or argument"), 16, QStringLiteral("Sub ReadReg2")}};
     },
     [](const Folders&) { EXPECT_TRUE(shell::loadedMenuMdi() && shell::loadedMenuMdi()->isVisible()); }},
    {"no main window when the menu is taken",
     [](const Folders&) {
       // Fails without having created the main window. The same error is reported first, then the
       // missing window gives a second box and ends the start.
       shell::startupServices().CreateMenuOnline = [] {
         throw core::Error(5, QStringLiteral("Invalid procedure call or argument"));
       };
     },
     {kOk, kOk},
     true,
     [] {
       return std::vector<Msg>{
           {QStringLiteral("5: Invalid procedure call or argument"), 16, QStringLiteral("Sub ReadReg2")},
           {QStringLiteral("hWnd is not Set"), 0, QString()}};
     }},
    {"regional settings changed, restart declined",
     [](const Folders&) { shell::startupServices().SpracheRegion = [] { return true; }; },
     {kNo},
     false,
     regionalQuestion,
     [](const Folders&) { EXPECT_FALSE(shell::startupTrace().contains(QStringLiteral("ShutdownWindows"))); }},
    {"regional settings changed, restart failed",
     [](const Folders&) { shell::startupServices().SpracheRegion = [] { return true; }; },
     {kYes, kOk},
     false,
     [] {
       // Yes is answered but ShutdownWindows is not replaced here, so the question is followed by
       // the failure message and the start goes on.
       auto messages = regionalQuestion();
       messages.push_back({QStringLiteral("Neustart konnte nicht ausgeführt werden."), 16,
                           german(QStringLiteral("Regionale Einstellungen"))});
       return messages;
     }},
    {"regional settings changed, restart started",
     [](const Folders&) {
       shell::startupServices().SpracheRegion = [] { return true; };
       shell::startupServices().ShutdownWindows = [](int how, bool force, bool powerOff) {
         // Accepts only the expected arguments. Any other call would count as a failed restart,
         // add a message box and fail the row.
         return how == 2 && !force && !powerOff;
       };
     },
     {kYes},
     true,
     regionalQuestion},
};

class StartupEndingsTest : public StartupFixture, public ::testing::WithParamInterface<EndingCase> {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    webUpdates() = 0;
    // Installed after the base set-up, so that nothing done there can replace it; an accepted
    // update is only counted.
    core::setStartWebUpdate([] { ++webUpdates(); });
  }
};

TEST_P(StartupEndingsTest, EndsOrGoesOnWithItsMessages) {
  const EndingCase& c = GetParam();
  const Folders folders{programFolder(), dataFolder()};
  c.arrange(folders);
  dialogs().msgBoxAnswers = c.answers;
  // Queued for every row, though only the row with the notice uses it.
  dialogs().rtfAnswers = {kOk};
  const auto ended = start();
  EXPECT_EQ(ended.has_value(), c.ends);
  if (ended) {
    // Even a start that ends after an error reports exit code 0.
    EXPECT_EQ(*ended, 0);
  }

  const std::vector<Msg> expected = c.messages();
  // Stops the test on a different count, since the loop indexes both lists with the same number.
  ASSERT_EQ(dialogs().msgBoxes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Msg& shown = dialogs().msgBoxes[i];
    // DBOeffnen's own text is its business; its title tells it apart.
    if (!expected[i].text.isEmpty()) {
      EXPECT_EQ(shown.text, expected[i].text) << i;
    }
    EXPECT_EQ(shown.style, expected[i].style) << i;
    EXPECT_EQ(shown.title, expected[i].title) << i;
  }
  // Comparing with 0 as well catches a notice shown in a row that does not expect one.
  ASSERT_EQ(dialogs().rtfMessages.size(), c.notice ? 1u : 0u);
  if (c.notice) {
    EXPECT_EQ(dialogs().rtfMessages[0].fileName, QStringLiteral("NoDBF.RTF"));
    EXPECT_EQ(dialogs().rtfMessages[0].style, 0);
    EXPECT_FALSE(dialogs().rtfMessages[0].ownWindow);
  }
  // Calling an empty std::function would throw, and rows may leave the check out.
  if (c.check) c.check(folders);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupEndingsTest, ::testing::ValuesIn(kEndingCases));

class FirstStartTest : public StartupFixture {};

// The start settles the language (French here) before it opens the client database.
TEST_F(FirstStartTest, WithoutAClientDatabaseTheMessageNamesTheMissingFileInPlainWords) {
  const QString missing = dataFolder() + QStringLiteral("fiskaroJur.MDB");
  QFile::remove(missing);
  dialogs().msgBoxAnswers = {kOk};
  dialogs().rtfAnswers = {kOk};

  ASSERT_TRUE(start().has_value());

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  const QString shown = QFileInfo(missing).absoluteFilePath();
  // The path appears twice: in absolute form inside the sentence, and after "DBOeffnen :" as the
  // data folder and file name joined together.
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            QStringLiteral("Le fichier %1 est introuvable. 3024 DBOeffnen :").arg(shown) + missing)
      << dialogs().msgBoxes[0].text.toStdString();
}

}  // namespace
}  // namespace shell_tests
