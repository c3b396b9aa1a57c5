/*
 * Table-driven tests of the registry functions, run against an in-memory settings store. Each
 * RegCase lists values to store, an action and the text the action must return; the single test
 * body stores the values, runs the action and compares. The Geneva setup runs first, which is why
 * the built key names contain 2015, J and GE. Actions that have several facts to report join them
 * with " | ", so one string comparison covers a return value together with the state of the store.
 */
#include "core/ReadFromRegistry.h"

#include "core/Projekt.h"
#include "tests/support/CoreFixture.h"

#include <QStringList>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using core::Hive;

// The constants below are built from this one and must stay after it, because objects in one
// source file are initialized from top to bottom.
const QString kRoot = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");
const QString kKanton = kRoot + QStringLiteral("\\2015\\J\\GE");
const QString kOld = kRoot + QStringLiteral("\\2003");
// No case stores this text, so seeing it in a result proves that the default was used.
const QString kDefault = QStringLiteral("Vorgabe");

// One value that exists before the action runs.
struct Stored {
  Hive hive;
  QString key;
  QString name;
  QString text;
};

// The name doubles as the GoogleTest name, so it must be unique and consist of letters, digits and
// underscores.
struct RegCase {
  const char* name;
  std::vector<Stored> stored;
  // Does the thing under test and tells what came of it.
  std::function<QString(platform::MemorySettingsStore&)> act;
  QString expected;
};

// GoogleTest finds this function through the parameter's type and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const RegCase& c, std::ostream* out) { *out << c.name; }

QString yesNo(bool flag) { return flag ? QStringLiteral("yes") : QStringLiteral("no"); }

// The stored key paths of one scope, as spelled.
QString keysOf(platform::MemorySettingsStore& store, Hive hive) {
  QStringList paths;
  // The map is keyed by the case-folded path; the entry keeps the path as it was spelled, which is
  // what the expected texts contain.
  for (const auto& [folded, key] : store.tree(hive).keys()) paths << key.path;
  return paths.join(QStringLiteral(", "));
}

// The stored value names of one key, as spelled.
QString namesOf(platform::MemorySettingsStore& store, Hive hive, const QString& key) {
  QStringList names;
  // The key is folded before the lookup, so callers may spell it in any case. It has to exist,
  // because at() does not create it.
  for (const auto& [folded, value] : store.tree(hive).keys().at(key.toCaseFolded()).values) names << value.name;
  return names.join(QStringLiteral(", "));
}

QString readWert(platform::MemorySettingsStore&) { return core::ReadRegValue(kKanton, QStringLiteral("Wert"), kDefault); }

QString readPfadOld(platform::MemorySettingsStore&) {
  // The older key is not among the arguments of the read below, so the key names are built first.
  core::BuildRegKeys();
  return core::ReadRegValueOld(kRoot, QStringLiteral("Pfad_J"), kDefault, QStringLiteral("Pfad"));
}

// Takes a pointer to the RegKeys member to read, so that one helper serves every built name. The
// member pointer is captured by value, because the action runs long after this function has
// returned.
std::function<QString(platform::MemorySettingsStore&)> builtKey(QString core::RegKeys::*name) {
  return [name](platform::MemorySettingsStore&) {
    core::BuildRegKeys();
    return core::regKeys().*name;
  };
}

// The user keys that exist once errReport is stored: the store creates each parent level too. A
// refused deletion must leave exactly this list.
const QString kErrReportKeys = QStringLiteral(
    "SOFTWARE, SOFTWARE\\Velmont, SOFTWARE\\Velmont\\Fiskaro, SOFTWARE\\Velmont\\Fiskaro\\ErrReport, "
    "SOFTWARE\\Velmont\\Fiskaro\\ErrReport\\Alt, SOFTWARE\\Velmont\\Fiskaro\\ErrReport\\Alt\\Sub");

std::vector<RegCase> cases() {
  const auto user = [](QString text) { return Stored{Hive::CurrentUser, kKanton, QStringLiteral("Wert"), std::move(text)}; };
  const auto machine = [](QString text) { return Stored{Hive::LocalMachine, kKanton, QStringLiteral("Wert"), std::move(text)}; };
  const Stored errReport{Hive::CurrentUser, kRoot + QStringLiteral("\\ErrReport\\Alt\\Sub"), QStringLiteral("x"),
                         QStringLiteral("1")};
  // The first group fixes the order of reading: user, then machine, then default. Only empty or
  // missing text falls through, so a user value of "0" beats the machine's "125", while an empty
  // one gives way to it.
  return {
      {"MachineWhenUserMissing", {machine("125")}, readWert, "125"},
      {"MachineWhenUserEmpty", {user(""), machine("125")}, readWert, "125"},
      {"UserBeforeMachine", {user("150"), machine("125")}, readWert, "150"},
      {"DefaultWhenBothMissing", {}, readWert, kDefault},
      {"DefaultWhenBothEmpty", {user(""), machine("")}, readWert, kDefault},
      {"StoredZeroIsNoDefault", {user("0"), machine("125")}, readWert, "0"},
      {"MachineZeroIsNoDefault", {machine("0")}, readWert, "0"},
      {"QuotesRemoved", {user("\"C:\\x\"")}, readWert, "C:\\x"},
      // The user's value is not empty, so it is read again from the user with the default.
      {"QuotesOnlyReadEmpty", {user("\"\""), machine("125")}, readWert, ""},
      {"DefaultLosesQuotesToo",
       {},
       [](platform::MemorySettingsStore&) { return core::ReadRegValue(kKanton, "Wert", "\"C:\\x\""); },
       "C:\\x"},
      {"ReadEndsAtNul", {user(QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd"))}, readWert, "ab"},

      {"OldNameUserFirst",
       {{Hive::CurrentUser, kRoot, "Pfad_J", "U"}, {Hive::LocalMachine, kRoot, "Pfad_J", "M"}, {Hive::LocalMachine, kOld, "Pfad", "O"}},
       readPfadOld,
       "U"},
      {"OldNameMachineNext",
       {{Hive::CurrentUser, kRoot, "Pfad_J", ""}, {Hive::LocalMachine, kRoot, "Pfad_J", "\"M\""}, {Hive::LocalMachine, kOld, "Pfad", "O"}},
       readPfadOld,
       "M"},
      {"OldNameFromOlderKeyOfMachine",
       {{Hive::LocalMachine, kOld, "Pfad", "\"C:\\Fiskaro\\\""}, {Hive::CurrentUser, kOld, "Pfad", "UO"}},
       readPfadOld,
       "C:\\Fiskaro\\"},
      {"OldNameOlderKeyOfUserUnused", {{Hive::CurrentUser, kOld, "Pfad", "UO"}}, readPfadOld, kDefault},
      {"OldNameDefault", {}, readPfadOld, kDefault},

      {"WriteTrimsAndCreatesEveryLevel",
       {},
       [](platform::MemorySettingsStore& store) {
         // The outer blanks are removed, and the one write creates all six levels of the path,
         // each of which is listed in the expected text.
         core::WriteRegValue(Hive::CurrentUser, kKanton, "Magnification", " 1.28 ");
         return store.tree(Hive::CurrentUser).value(kKanton, "Magnification").value_or("(none)") + " | " +
                keysOf(store, Hive::CurrentUser);
       },
       "1.28 | SOFTWARE, SOFTWARE\\Velmont, SOFTWARE\\Velmont\\Fiskaro, SOFTWARE\\Velmont\\Fiskaro\\2015, "
       "SOFTWARE\\Velmont\\Fiskaro\\2015\\J, SOFTWARE\\Velmont\\Fiskaro\\2015\\J\\GE"},
      {"WriteTrimsOnlyBlanks",
       {},
       [](platform::MemorySettingsStore& store) {
         // Only blanks are stripped: the two in front and the one at the end go, but the line
         // break before that last blank stays. A general whitespace trim would lose it.
         core::WriteRegValue(Hive::CurrentUser, kKanton, "Fakturatitel", "  Zeile 1\r\nZeile 2\r\n ");
         return store.tree(Hive::CurrentUser).value(kKanton, "Fakturatitel").value_or("(none)");
       },
       "Zeile 1\r\nZeile 2\r\n"},
      {"WrittenUpperCaseReadsMixedCase",
       {},
       [](platform::MemorySettingsStore&) {
         core::WriteRegValue(Hive::CurrentUser, kKanton, "SPRACHE", "2");
         return core::ReadRegValue(kKanton, "Sprache", "");
       },
       "2"},
      {"WriteKeepsStoredSpelling",
       {{Hive::CurrentUser, kKanton, "Sprache", "1"}},
       [](platform::MemorySettingsStore& store) {
         // Key and name are both given in upper case. The existing value is overwritten, not
         // joined by a second one, and keeps the spelling "Sprache".
         core::WriteRegValue(Hive::CurrentUser, kKanton.toUpper(), "SPRACHE", "2");
         return core::ReadRegValue(kKanton, "Sprache", "") + " | " + namesOf(store, Hive::CurrentUser, kKanton);
       },
       "2 | Sprache"},
      {"WriteToUnwritableScopeIsSilent",
       {{Hive::LocalMachine, kKanton, "Wert", "alt"}},
       [](platform::MemorySettingsStore& store) {
         // Locked only now, after the test body has stored "alt". The write neither throws nor
         // changes anything.
         store.setReadOnly(Hive::LocalMachine, true);
         core::WriteRegValue(Hive::LocalMachine, kKanton, "Wert", "neu");
         return core::QueryRegValue(Hive::LocalMachine, kKanton, "Wert", "");
       },
       "alt"},

      {"DeleteMissingKey",
       {errReport},
       [](platform::MemorySettingsStore& store) {
         // The parent key does not exist; the answer is false and no key is created on the way.
         const bool deleted = core::DeleteRegKey(Hive::CurrentUser, kRoot + "\\Fehlt", "Alt");
         return yesNo(deleted) + " | " + keysOf(store, Hive::CurrentUser);
       },
       "no | " + kErrReportKeys},
      {"DeleteMissingSubkey",
       {errReport},
       [](platform::MemorySettingsStore& store) {
         const bool deleted = core::DeleteRegKey(Hive::CurrentUser, kRoot, "Fehlt");
         return yesNo(deleted) + " | " + keysOf(store, Hive::CurrentUser);
       },
       "no | " + kErrReportKeys},
      {"DeleteKeepsSubkeyWithSubkeys",
       {errReport},
       [](platform::MemorySettingsStore& store) {
         // Alt still contains Sub, so the deletion is refused as a whole and nothing below Alt is
         // lost.
         const bool deleted = core::DeleteRegKey(Hive::CurrentUser, kRoot + "\\ErrReport", "Alt");
         return yesNo(deleted) + " | " + keysOf(store, Hive::CurrentUser);
       },
       "no | " + kErrReportKeys},
      {"DeleteSubkeyWithoutSubkeys",
       {errReport},
       [](platform::MemorySettingsStore&) {
         // Parent and subkey are spelled in other cases than stored and are still found. Sub goes,
         // its parent Alt remains.
         const bool deleted = core::DeleteRegKey(Hive::CurrentUser, kRoot + "\\errreport\\ALT", "sub");
         return yesNo(deleted) + " | " +
                yesNo(core::RegKeyExists(Hive::CurrentUser, kRoot + "\\ErrReport\\Alt\\Sub")) + " " +
                yesNo(core::RegKeyExists(Hive::CurrentUser, kRoot + "\\ErrReport\\Alt"));
       },
       "yes | no yes"},

      {"KeyRoot", {}, builtKey(&core::RegKeys::gRegKeyRoot), kRoot},
      {"KeyYear", {}, builtKey(&core::RegKeys::gRegKeyYear), kRoot + "\\2015"},
      {"KeyKind", {}, builtKey(&core::RegKeys::gRegKeyKind), kRoot + "\\2015\\J"},
      {"KeyKanton", {}, builtKey(&core::RegKeys::gRegKeyKanton), kKanton},
      {"KeyForms", {}, builtKey(&core::RegKeys::gRegKeyForms), kKanton},
      {"KeyOld", {}, builtKey(&core::RegKeys::gRegKeyOld), kOld},
      // Start-up builds the names before the form prefix is known; they are never rebuilt.
      {"KeyFormsBuiltBeforeFormPrefix",
       {},
       [](platform::MemorySettingsStore&) {
         // The first call fixes the names; the second finds them built and leaves the forms key on
         // GE although the prefix is now BF.
         core::BuildRegKeys();
         core::gProjekt().setKtMMF("BF");
         core::BuildRegKeys();
         return core::regKeys().gRegKeyForms;
       },
       kKanton},
      {"KeyFormsBuiltAfterFormPrefix",
       {},
       [](platform::MemorySettingsStore&) {
         // With the prefix set before the first build, the forms key ends in BF. Since built names
         // are kept, this case depends on starting with none built.
         core::gProjekt().setKtMMF("BF");
         core::BuildRegKeys();
         return core::regKeys().gRegKeyForms;
       },
       kRoot + "\\2015\\J\\BF"},
  };
}

class ReadFromRegistryTest : public testing_support::CoreFixture, public ::testing::WithParamInterface<RegCase> {
 protected:
  void SetUp() override {
    // The base setup comes first, because geneva() works on the state and the folder it prepares.
    CoreFixture::SetUp();
    geneva(dir());
  }
};

TEST_P(ReadFromRegistryTest, Case) {
  const RegCase& c = GetParam();
  // Stores the values directly in the tree, without the write function under test, so no trimming
  // touches them.
  for (const Stored& s : c.stored) store().tree(s.hive).setValue(s.key, s.name, s.text);
  // Both sides become std::string so that a failure prints readable text.
  EXPECT_EQ(c.act(store()).toStdString(), c.expected.toStdString());
}

// The generator at the end names each test after its case, where GoogleTest would otherwise use a
// running number.
INSTANTIATE_TEST_SUITE_P(Settings, ReadFromRegistryTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<RegCase>& info) { return std::string(info.param.name); });

}  // namespace
