/*
 * Gives the setup tests a scratch installation and package on disk, a view that records instead of
 * drawing, and one call that carries out an order run. A test writes orders.txt or parameters.txt
 * with the helpers, queues answers for the expected messages, and calls runOrders(). The run reads
 * package and installation, reports to view, and leaves its result in the return value and
 * errorFlag. Since package, view and abort belong to the fixture, their state carries over when
 * one test runs orders several times.
 */
#pragma once

#include "platform/Win1252.h"
#include "setup/Installation.h"
#include "setup/Package.h"
#include "setup/UpdateRun.h"
#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

namespace setup_tests {

// One line of orders.txt: its columns joined by TAB.
inline QString line(std::initializer_list<const char*> columns) {
  // Empty columns are kept as empty fields: {"copy", "[Pfad_J]", "", "a.txt"} gives two TABs in a
  // row, so the file name stays in the fourth column.
  QStringList parts;
  for (const char* c : columns) parts << QString::fromUtf8(c);
  return parts.join(QLatin1Char('\t'));
}

// A window double for the order run: records what the run shows.
class RecordingView final : public setup::RunView {
 public:
  struct Progress {
    QString percent;
    int barTwips = 0;
    bool barVisible = false;
  };
  std::vector<QString> infos;
  // One entry for each showProgress call, in order. An empty list after a run means that no line
  // got as far as reporting progress.
  std::vector<Progress> progress;
  int hides = 0;
  int processed = 0;
  // Runs after each line's progress, with the line's number.
  std::function<void(int)> afterLine;

  void showInfo(const QString& text) override { infos.push_back(text); }
  void showProgress(const QString& percent, int barTwips, bool barVisible) override {
    // The entry is stored before the hook runs, so the size is already the number of the current
    // call: 1 for the first. The hook runs inside the order run, which lets a test change the disk
    // between two lines.
    progress.push_back({percent, barTwips, barVisible});
    if (afterLine) afterLine(static_cast<int>(progress.size()));
  }
  // Only counts; no Qt events are handled during a run with this view.
  void processEvents() override { ++processed; }
  void hideWindow() override { ++hides; }
};

// Scratch program, data and package folders, the package's language file in German with
// each text its own name ("DateiFehltD" reads "<DateiFehlt>"), and the product's settings.
class SetupFixture : public testing_support::CoreFixture {
 protected:
  // A fixture that overrides this must call it first. The installation is filled in directly, so
  // order runs need no parameters.txt; tests that start the window write one themselves.
  void SetUp() override {
    CoreFixture::SetUp();
    QDir().mkpath(programFolder());
    QDir().mkpath(dataFolder());
    QDir().mkpath(packageFolder());
    QStringList language;
    // Each name gets three lines, for D, F and I. The German value leaves out the letter and the
    // others keep it: FehlerD gives "<Fehler>", FehlerF gives "<FehlerF>".
    for (const char* name : {"Modul", "Auswahltext", "KantoneJ", "KantoneN", "Weiter", "Select", "Deselect", "Abbrechen",
                             "Fortsetzen", "Abbruch", "AbbruchText1", "AbbruchText2", "Erfolgsmeldung", "Erfolgstext",
                             "Zurueck", "Fertigstellen", "NichtInstalliert", "KLText", "LAText", "Jur2Text", "Nat2Text",
                             "Installation", "Aktualisierung", "AktualisierungText", "StartText", "Fehler",
                             "FiskaroBeenden", "Schreibschutz", "DateiFehlt"})
      for (const char* letter : {"D", "F", "I"})
        language << QLatin1String(name) + QLatin1String(letter) + QStringLiteral("=<") + QLatin1String(name) +
                        (QLatin1String(letter) == QLatin1String("D") ? QString() : QLatin1String(letter)) + QLatin1Char('>');
    writePackageFile(QStringLiteral("language.txt"), language.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    installation.dataFolder = dataFolder();
    installation.programFolder = programFolder();
    installation.kanton = QStringLiteral("GE");
    installation.natJur = QStringLiteral("J");
    installation.jahr = QStringLiteral("2015");
    installation.displayName = QStringLiteral("Fiskaro jur.Pers");
    package.setCaption(QStringLiteral("Fiskaro 2015 - Test"));
  }

  QString programFolder() const { return dir() + QStringLiteral("program"); }
  QString dataFolder() const { return dir() + QStringLiteral("data"); }
  // Ends with a slash, unlike programFolder() and dataFolder(), so names are appended here without
  // one.
  QString packageFolder() const { return dir() + QStringLiteral("package/"); }

  // The text must be expressible in Windows-1252, because value() expects the encoding to have
  // succeeded.
  QString writePackageFile(const QString& relativePath, const QString& text) const {
    return writeFile(QStringLiteral("package/") + relativePath, platform::win1252::encode(text).value());
  }
  // orders.txt of TAB-separated lines, each ended with CR LF.
  void writeOrders(const QStringList& lines) const {
    // An empty list gives an empty file and not one blank line.
    writePackageFile(QStringLiteral("orders.txt"), lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  }
  void writeParameters(const QString& kanton, const QString& natJur = QStringLiteral("J"), const QString& jahr = QStringLiteral("2015"),
                       const QString& fullInst = QStringLiteral("FALSE")) const {
    // All four values are filled in by a single arg() call, so a percent sign inside one of them
    // is not taken for a placeholder.
    writePackageFile(QStringLiteral("parameters.txt"), QStringLiteral("Kanton=%1\r\nNatJur=%2\r\nJahr=%3\r\nFullInst=%4\r\n")
                                                           .arg(kanton, natJur, jahr, fullInst));
  }
  // A file that cannot be opened gives "<missing>", which keeps it apart from an empty file and
  // shows up plainly in a failed comparison.
  static QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  setup::RunOutcome runOrders(setup::RunWaits waits = {std::chrono::milliseconds(5000), std::chrono::milliseconds(0)}) {
    setup::UpdateRun run(package, installation, view, abort, waits);
    const setup::RunOutcome outcome = run.run();
    // The run object ends with this function, so its flag is copied out for the test to read.
    errorFlag = run.errorFlag();
    return outcome;
  }

  // Constructed before SetUp creates the folder and its files; lookups must come after SetUp.
  setup::Package package{dir() + QStringLiteral("package")};
  setup::Installation installation;
  RecordingView view;
  setup::AbortFlags abort;
  bool errorFlag = false;
};

}  // namespace setup_tests
