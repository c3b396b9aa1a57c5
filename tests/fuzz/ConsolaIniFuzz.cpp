// Any bytes as the administration tool's request file, with settings in memory and a launcher
// that only records: no crash, and nothing started but the two repair programs of the scratch
// program folder, nothing stored but data-folder paths of the two product keys.
#include "admin/AdminTasks.h"
#include "platform/MemorySettingsStore.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/RecordingLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <sys/stat.h>

// Each input gets a new settings store and a new launcher, so the checks at the end see only what
// this input caused. The program folder with its two startable files is made once and kept.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "ConsolaIniFuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static QTemporaryDir folder;
  static const QString program = folder.path() + QStringLiteral("/program/");
  // Runs once, as the initialiser of a static; it uses the folder and program path, which
  // therefore stand before it. The two files stay empty but carry the owner's execute permission.
  static const bool made = [] {
    QDir().mkpath(program + QStringLiteral("PGMS"));
    for (const char* fix : {"FiskaroSecurityFix", "PrinterKeyFix"}) {
      QFile file(program + QStringLiteral("PGMS/") + QString::fromLatin1(fix));
      if (!file.open(QIODevice::WriteOnly)) std::abort();
      file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return true;
  }();
  (void)made;

  auto store = std::make_unique<platform::MemorySettingsStore>();
  // Taken before the move below, which leaves the pointer null; the reference is how the checks
  // reach the store later. The launcher is handled the same way.
  platform::MemorySettingsStore& settings = *store;
  // Has to be stored before the tool runs: it is the only setting that names the scratch program
  // folder.
  settings.setValue(platform::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), QStringLiteral("Pfad_J"), program);
  platform::setSettings(std::move(store));
  auto recording = std::make_unique<testing_support::RecordingLauncher>();
  testing_support::RecordingLauncher& launcher = *recording;
  platform::setLauncher(std::move(recording));

  const QString ini = folder.path() + QStringLiteral("/consola.ini");
  {
    // The block closes the file, and so flushes it, before the tool reads it.
    QFile file(ini);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  ::chmod(QFile::encodeName(ini).constData(), 0600);
  QString out;
  QString err;
  QTextStream o(&out);
  QTextStream e(&err);
  // Both 0 and 1 are accepted as results, but in either case the request file must be gone
  // afterwards.
  const int code = admin::RunAdminTasks(ini, o, e);
  if (code != 0 && code != 1) std::abort();
  if (QFile::exists(ini)) std::abort();
  // The slash after PGMS belongs to the prefix, so a start from a neighbouring folder such as
  // PGMS2 would abort as well.
  for (const auto& start : launcher.starts)
    if (!start.program.startsWith(program + QStringLiteral("PGMS/")) || !start.arguments.isEmpty()) std::abort();
  for (const char* key : {"SOFTWARE\\Velmont\\Fiskaro", "SOFTWARE\\Velmont\\Brevora"})
    for (const char* value : {"DB_PFAD_N", "DB_PFAD_J", "DB_PFAD"}) {
      // An absent value passes. A stored one must be absolute, hold no "/../" and have at most 126
      // characters: "/data/x" passes, "/data/../x" aborts.
      const auto stored = settings.value(platform::Hive::LocalMachine, QString::fromLatin1(key), QString::fromLatin1(value));
      if (stored && (!stored->startsWith(QLatin1Char('/')) || stored->contains(QStringLiteral("/../")) || stored->size() >= 127))
        std::abort();
    }
  if (settings.keyExists(platform::Hive::CurrentUser, QStringLiteral("SOFTWARE"))) std::abort();
  // Comes after the checks, because they read the starts through a reference to the installed
  // launcher.
  platform::setLauncher(nullptr);
  return 0;
}
