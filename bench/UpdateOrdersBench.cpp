/*
 * Times setup::UpdateRun against a plain Qt version that handles the same order lines. Each
 * benchmark builds its own UpdatePackage, which writes orders, parameters and source files into a
 * temporary folder before the loop starts. Both loops recreate the files to be deleted while the
 * timer is paused, so every iteration has deletions to carry out.
 */
#include "platform/MemorySettingsStore.h"
#include "platform/Win1252.h"
#include "setup/Installation.h"
#include "setup/Package.h"
#include "setup/UpdateRun.h"
#include "tests/support/QuietDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A package for several cantons of 400 lines: 300 copies of 4 KB files into ten folders of
// the program folder, 50 lines of a canton not chosen and 50 deletions.
struct UpdatePackage {
  // Must stay the first member: the paths below are built from it in declaration order. Its
  // destructor removes the whole tree.
  QTemporaryDir dir;
  // Keeps its trailing slash because file names are appended to it directly.
  QString package = dir.path() + QStringLiteral("/package/");
  QString program = dir.path() + QStringLiteral("/program");
  QString data = dir.path() + QStringLiteral("/data");
  QStringList lines;

  UpdatePackage() {
    // QFile does not create folders, so all folders that write() uses are made first.
    QDir().mkpath(package + QStringLiteral("files"));
    QDir().mkpath(data);
    for (int f = 0; f < 10; ++f) QDir().mkpath(program + QStringLiteral("/folder%1").arg(f));
    const QByteArray content(4096, 'x');
    for (int i = 0; i < 300; ++i) {
      write(package + QStringLiteral("files/file%1.dat").arg(i), content);
      // The five columns are action, target folder, source folder, file name and canton. For i =
      // 13 the line copies file13.dat to folder3 for GE; even numbers are for alle.
      lines << QStringLiteral("copy\t[Pfad_J]\\folder%1\t\\files\tfile%2.dat\t%3").arg(i % 10).arg(i).arg(i % 2 ? "GE" : "alle");
    }
    for (int i = 0; i < 50; ++i) lines << QStringLiteral("copy\t[Pfad_J]\\zh\t\\files\tfile%1.dat\tZH").arg(i);
    // The source column stays empty here, which keeps the file name and canton at the same
    // positions as in a copy line.
    for (int i = 0; i < 50; ++i) lines << QStringLiteral("unlink\t[Pfad_J]\\folder%1\t\told%2.dat\talle").arg(i % 10).arg(i);
    write(package + QStringLiteral("orders.txt"), platform::win1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).value());
    write(package + QStringLiteral("parameters.txt"), "Kanton=CH\r\nNatJur=J\r\nJahr=2015\r\nFullInst=FALSE\r\n");
    write(package + QStringLiteral("language.txt"), "DateiFehltD=fehlt\r\n");
  }
  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
  }
  // The files the deletions remove.
  void prepareDeletions() const {
    for (int i = 0; i < 50; ++i) write(program + QStringLiteral("/folder%1/old%2.dat").arg(i % 10).arg(i), "old");
  }
};

// Empty callbacks keep window work out of the measured time.
class NoWindow final : public setup::RunView {
 public:
  void showInfo(const QString&) override {}
  void showProgress(const QString&, int, bool) override {}
  void processEvents() override {}
  void hideWindow() override {}
};

void Pair_UpdateOrders_Ours(benchmark::State& state) {
  UpdatePackage update;
  // The previous dialogs and settings are kept and put back after the loop, so later benchmarks in
  // this process find them unchanged.
  auto previousDialogs = platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  auto previousSettings = platform::setSettings(std::make_unique<platform::MemorySettingsStore>());
  setup::Package package(update.package);
  setup::Installation installation;
  installation.programFolder = update.program;
  installation.dataFolder = update.data;
  // Canton, NatJur and year repeat the values written to parameters.txt.
  installation.kanton = QStringLiteral("CH");
  installation.natJur = QStringLiteral("J");
  installation.jahr = QStringLiteral("2015");
  installation.flags[7] = true;
  NoWindow view;
  setup::AbortFlags abort;
  for (auto _ : state) {
    state.PauseTiming();
    update.prepareDeletions();
    state.ResumeTiming();
    setup::UpdateRun run(package, installation, view, abort);
    // A run that ends early does less work, so it is reported as an error and not as a time.
    if (run.run() != setup::RunOutcome::Finished) state.SkipWithError("the run did not finish");
  }
  platform::setDialogs(std::move(previousDialogs));
  platform::setSettings(std::move(previousSettings));
}
BENCHMARK(Pair_UpdateOrders_Ours)->Unit(benchmark::kMillisecond);

// The same lines split with plain QString, parameters.txt read for every line, the files
// copied with QFile beside the target, renamed and given the source's time.
void Pair_UpdateOrders_Baseline(benchmark::State& state) {
  UpdatePackage update;
  for (auto _ : state) {
    state.PauseTiming();
    update.prepareDeletions();
    state.ResumeTiming();
    QFile orders(update.package + QStringLiteral("orders.txt"));
    orders.open(QIODevice::ReadOnly);
    const QStringList lines = QString::fromLatin1(orders.readAll()).split(QStringLiteral("\r\n"));
    for (const QString& line : lines) {
      // The text ends with a line break, so the split yields one empty last entry.
      if (line.isEmpty()) continue;
      QFile parameters(update.package + QStringLiteral("parameters.txt"));
      parameters.open(QIODevice::ReadOnly);
      // Looks at the first line only, so Kanton must stay first in parameters.txt.
      const bool all = parameters.readLine().startsWith("Kanton=CH");
      const QStringList columns = line.split(QLatin1Char('\t'));
      // With CH this drops the 50 ZH lines and lets 350 through: 300 copies and 50 deletions.
      if (all && columns.value(4) != QLatin1String("alle") && columns.value(4) != QLatin1String("GE")) continue;
      // [Pfad_J]\folder3 with file13.dat becomes the program path followed by /folder3/file13.dat.
      const QString target = QString(columns[1]).replace(QStringLiteral("[Pfad_J]"), update.program).replace(QLatin1Char('\\'), QLatin1Char('/')) +
                             QLatin1Char('/') + columns[3];
      if (columns[0] == QLatin1String("unlink")) {
        QFile::remove(target);
        continue;
      }
      // mid(1) drops the leading backslash, as the package path already ends in a slash.
      const QString source = update.package + columns[2].mid(1) + QLatin1Char('/') + columns[3];
      const QString staged = QFileInfo(target).absolutePath() + QStringLiteral("/.") + columns[3] + QStringLiteral(".part");
      // QFile::copy does not overwrite, so a leftover staged file would make it fail.
      QFile::remove(staged);
      QFile::copy(source, staged);
      {
        // setFileTime needs an open file; the block closes it again before the rename.
        QFile copy(staged);
        copy.open(QIODevice::ReadWrite);
        copy.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
      }
      std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData());
    }
  }
}
// Uses the same unit as the other benchmark, so the two results can be compared directly.
BENCHMARK(Pair_UpdateOrders_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
