// The order in which the start-up runs its steps and calls the other parts of the program.
#include "core/Globals.h"
#include "core/SchemaUserDb.h"
#include "tests/platform/DatabaseFixture.h"
#include "shell/StartupServices.h"
#include "shell/StartupTrace.h"
#include "tests/shell/StartupFixture.h"

#include <ostream>

namespace shell_tests {
namespace {

// Checks the sequence of start-up steps by comparing the recorded trace with a list for each row.
// The expected lists are put together from shared blocks, so a row shows only where it differs: a
// login block, a skipped version check or a missing admin tool. The test fakes the password and
// administrator answers, runs the start, lets the window events run and then compares the whole
// trace.
struct OrderCase {
  const char* name;
  QStringList arguments;
  bool userDatabase = false;
  // Makes a difference only with a user database: the rows without one leave it false and still
  // expect StartAdminTool.
  bool admin = false;
  QStringList expected;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

const QStringList kUntilClientDb{"SpracheRegion",    "RegisterSmartDocument",     "FormDataDb", "Sprachwahl",
                                 "CreateVorlageJur", "CopyFristenBriefTemplates", "DBOeffnen"};
// Present only when the user database exists; it comes straight after the client database is
// opened and before the updates.
const QStringList kLogin{"AddFieldBenutzer", "CheckPassword", "GetGesperrt", "IsAdminUser", "GetBenutzerGruppen"};
const QStringList kUpdates{"CheckVersionsinfo", "WriteDBField", "UpdateReferenceData", "FindSteTypID",
                           "SetSteTypAndPaths"};
// The closing block of every row, from the menus to the main window's activation.
const QStringList kSubMain{"IsNoFristenUser", "ReadReg2",       "CreateMenuOnline",  "StatusBar",
                           "frmLogo",         "MenuInitialize", "MakeMenuFormulare", "AssistentLesen",
                           "frmMenu",         "LoadVertreter",  "Menu_Mdi.Show",     "Menu_Mdi.Activate"};

// Works on its own copy of the list, so the shared block stays complete for the other rows.
QStringList without(QStringList list, const QString& name) {
  list.removeAll(name);
  return list;
}

const OrderCase kOrderCases[] = {
    {"plain",
     {},
     false,
     false,
     kUntilClientDb + QStringList{"EnumeratePrinters", "StartAdminTool"} + kUpdates + kSubMain},
    {"internal mode skips the version check",
     {"--internal"},
     false,
     false,
     kUntilClientDb + QStringList{"EnumeratePrinters", "StartAdminTool"} + without(kUpdates, "CheckVersionsinfo") +
         kSubMain},
    {"administrator logs in before the upgrade",
     {},
     true,
     true,
     kUntilClientDb + kLogin + QStringList{"EnumeratePrinters", "StartAdminTool"} + kUpdates + kSubMain},
    {"user without the PDF printer check",
     {},
     true,
     false,
     kUntilClientDb + kLogin + QStringList{"EnumeratePrinters"} + kUpdates + kSubMain},
};

class StartupOrderTest : public StartupFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(StartupOrderTest, RunsTheStepsInOrder) {
  const OrderCase& c = GetParam();
  // The file has to be there before the start, which decides by it whether to log in.
  if (c.userDatabase) {
    testing_support::must(core::schema::createUserDb(dataFolder() + QStringLiteral("BKTO.fisk")));
  }
  shell::StartupServices& services = shell::startupServices();
  services.CheckPassword = [](const QString&, bool) { return true; };
  services.IsAdminUser = [&c] { return c.admin; };
  ASSERT_EQ(start(c.arguments), std::nullopt);
  // Activation reaches the main window as an event; without this the trace could lack its last
  // entry, Menu_Mdi.Activate.
  runEvents();
  EXPECT_EQ(shell::startupTrace(), c.expected);
  // Also proves that the flag stays off in the rows without the argument.
  EXPECT_EQ(core::runState().gInternalMode, c.arguments.contains(QStringLiteral("--internal")));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupOrderTest, ::testing::ValuesIn(kOrderCases));

}  // namespace
}  // namespace shell_tests
