// An update package's three text files: any bytes as orders.txt, parameters.txt and
// language.txt run the installer's start-up and order run on scratch folders and settings in
// memory without a fault; nothing is written beside the scratch folders, and no key is
// written outside the maker's own.
#include "platform/MemorySettingsStore.h"
#include "setup/StartUp.h"
#include "setup/UpdateRun.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class NoWindow final : public setup::RunView {
 public:
  void showInfo(const QString&) override {}
  void showProgress(const QString&, int, bool) override {}
  void processEvents() override {}
  void hideWindow() override {}
};

struct Scratch {
  QTemporaryDir root;
  QString package = root.path() + QStringLiteral("/package/");
  QString program = root.path() + QStringLiteral("/program");
  QString data = root.path() + QStringLiteral("/data");
  QString outside = root.path() + QStringLiteral("/outside");

  Scratch() {
    for (const QString& folder : {package + QStringLiteral("p"), program + QStringLiteral("/PGMS"), data, outside}) QDir().mkpath(folder);
    write(program + QStringLiteral("/PGMS/FISKJGE15"), "#!");
    write(package + QStringLiteral("p/a.txt"), "a");
    write(outside + QStringLiteral("/keep.txt"), "keep");
  }
  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch scratch;
  const QByteArray input = fuzz::bytes(data, size);
  for (const char* name : {"orders.txt", "parameters.txt", "language.txt"}) Scratch::write(scratch.package + QLatin1String(name), input);

  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  auto owned = std::make_unique<platform::MemorySettingsStore>();
  platform::MemorySettingsStore& store = *owned;
  platform::setSettings(std::move(owned));
  const QString key = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");
  store.setValue(platform::Hive::CurrentUser, key, QStringLiteral("Pfad_J"), scratch.program);
  store.setValue(platform::Hive::CurrentUser, key, QStringLiteral("DB_Pfad_J"), scratch.data);

  setup::Package package(scratch.package);
  setup::StartUpResult start = setup::startUp(package);
  // The input as a package for the Geneva build, whatever its parameters say.
  start.installation.programFolder = scratch.program;
  start.installation.dataFolder = scratch.data;
  start.installation.kanton = QStringLiteral("CH");
  start.installation.flags.fill(true);
  NoWindow view;
  setup::AbortFlags abort;
  setup::UpdateRun run(package, start.installation, view, abort, {std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  (void)run.run();

  // The maker's key, the levels above it and what lies below it.
  const QString velmont = QStringLiteral("software\\velmont");
  for (const platform::Hive hive : {platform::Hive::CurrentUser, platform::Hive::LocalMachine})
    for (const auto& [folded, written] : store.tree(hive).keys())
      if (folded != QLatin1String("software") && folded != velmont && !folded.startsWith(velmont + QLatin1Char('\\')))
        __builtin_trap();
  const QStringList beside = QDir(scratch.root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  if (beside != QStringList({QStringLiteral("data"), QStringLiteral("outside"), QStringLiteral("package"), QStringLiteral("program")}))
    __builtin_trap();
  if (QDir(scratch.outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) != QStringList(QStringLiteral("keep.txt")))
    __builtin_trap();
  return 0;
}
