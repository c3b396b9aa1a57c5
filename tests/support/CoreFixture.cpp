/*
 * Gives a test its own program-wide state. SetUp installs scripted dialogs, a settings store in
 * memory and a fixed time, then resets the modules' state; TearDown resets it again and puts the
 * earlier dialogs and settings back. Resetting at both ends keeps a test independent of what ran
 * before it and leaves nothing behind for code that runs without the fixture.
 */
#include "tests/support/CoreFixture.h"

#include "clients/Kunde.h"
#include "clients/ReturnHooks.h"
#include "clients/Vertreter.h"
#include "core/Assistenten.h"
#include "core/BuildEncolSHook.h"
#include "core/CantonLayer.h"
#include "core/CantonServices.h"
#include "core/Drucker.h"
#include "core/FederalForms.h"
#include "core/CheckVersionsinfo.h"
#include "core/ConfigLists.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/FileDialogs.h"
#include "core/FormRecordsets.h"
#include "core/Fristen.h"
#include "core/Globals.h"
#include "core/Gruppen.h"
#include "core/HasSpouse.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ReturnTypes.h"
#include "core/ScheduleFileSuffix.h"
#include "core/ScheduleHooks.h"
#include "core/EndInOrder.h"
#include "core/StartWebUpdate.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "platform/Launcher.h"
#include "platform/Mail.h"
#include "platform/Clock.h"
#include "platform/RegionalFormats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

// A new piece of program-wide state needs its own line here, or its value leaks from one test into
// the next.
void resetProgramState() {
  // The recordsets go before the databases they read.
  core::resetFormRecordsets();
  core::resetDbState();
  core::resetProjekt();
  core::resetRegKeys();
  core::resetRunState();
  core::resetSprachTexts();
  core::resetConfigLists();
  core::setSubAnnualLookup({});
  core::setMigrateBriefEinzelKeys({});
  core::setJurPersTypLookup({});
  core::setHasSpouse({});
  core::setScheduleFileSuffix({});
  core::setReturnTypeDb({});
  core::setStartWebUpdate({});
  core::setEndInOrder({});
  core::setBuildEncolSHook({});
  core::resetVersionsinfoMemory();
  platform::setRegionalFormats(nullptr);
  platform::setLauncher(nullptr);
  platform::setMailer(nullptr);
  core::resetTaxForms();
  core::resetFelder();
  core::resetLinkedFields();
  core::resetAssistenten();
  core::resetGruppen();
  core::resetValueStore();
  core::setCantonLayer(nullptr);
  core::setCantonServices(nullptr);
  core::setFederalForms(nullptr);
  core::resetDrucker();
  core::setScheduleHooks(nullptr);
  clients::resetReturnContext();
  clients::resetReturnHooks();
  clients::resetVertreter();
}

// QTemporaryDir replaces the six X with random characters, so test processes running side by side
// get separate folders.
CoreFixture::CoreFixture(Folder folder)
    : temp_(folder == Folder::Disk ? diskTemporaryFolder() + QStringLiteral("/fiskaro-test-XXXXXX")
                                   : QDir::tempPath() + QStringLiteral("/fiskaro-test-XXXXXX")) {}

void CoreFixture::SetUp() {
  ASSERT_TRUE(temp_.isValid());
  auto dialogs = std::make_unique<ScriptedDialogs>();
  // The raw pointer is taken before the move gives ownership away; dialogs() relies on it, as
  // store() does on the one below.
  dialogs_ = dialogs.get();
  previousDialogs_ = platform::setDialogs(std::move(dialogs));
  auto store = std::make_unique<platform::MemorySettingsStore>();
  store_ = store.get();
  previousStore_ = platform::setSettings(std::move(store));
  platform::clock::fix(QDateTime(QDate(2016, 3, 14), QTime(9, 26, 53)));
  resetProgramState();
}

void CoreFixture::TearDown() {
  // Reset while the doubles and the fixed clock are still in place, so that no reset meets the
  // real dialogs, settings or time.
  resetProgramState();
  platform::clock::release();
  platform::setSettings(std::move(previousStore_));
  platform::setDialogs(std::move(previousDialogs_));
}

// Changes and returns the shared object, not a copy, so a caller can adjust single members
// afterwards.
core::Projekt& CoreFixture::geneva(const QString& folder) {
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(QStringLiteral("GE"));
  p.setYear(2015);
  p.Version = QStringLiteral("21.0.1");
  p.Pfad = folder;
  p.DbPfad = folder;
  return p;
}

QString CoreFixture::writeFile(const QString& relativePath, const QByteArray& content) const {
  const QString path = dir() + relativePath;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // The failure is recorded without leaving the function, since the fatal ASSERT macros need a
  // void return type; the path is returned either way.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) ADD_FAILURE() << "cannot write " << path.toStdString();
  file.write(content);
  return path;
}

}  // namespace testing_support
