#pragma once

#include "platform/SettingsStore.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <ostream>

// Readable texts in the test messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace shell_tests {

inline const QString kRootKey = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");
inline QString cantonKey(const QString& kanton) { return kRootKey + QStringLiteral("\\2015\\J\\") + kanton; }

using testing_support::copyTree;

// Runs the step; the exit code when it ended the program.
std::optional<int> endsWith(const std::function<void()>& step);
// Lets the window events run (the main window's activation unloads the splash).
void runEvents();

// What the data folder of a start-up holds: the demo builder's client database alone, or with
// the stored pages of every build's demo return (the folder scripts/run prepares).
enum class DemoData { ClientDb, Returns };

// A start-up in a folder of its own: the program folder copied from the build, a data folder
// made by the demo builder, settings in two INI files of the test folder pointing at that data
// folder, the user's home, documents and the shared data folders below the test folder, and
// the fixed clock of the core fixture. The demo builder makes each kind of data folder once in
// a test program, in the first test that asks for it; every test gets a copy of its own.
class StartupFixture : public testing_support::CoreFixture {
 protected:
  explicit StartupFixture(DemoData data = DemoData::ClientDb) : data_(data) {}

  void SetUp() override;
  void TearDown() override;

  QString programFolder() const { return dir() + QStringLiteral("program/"); }
  QString dataFolder() const { return dir() + QStringLiteral("data/"); }
  // The product folders below the user's documents and below the folder shared by all users.
  QString documentsFolder() const { return dir() + QStringLiteral("home/Documents/Velmont/Fiskaro/"); }
  QString sharedFolder() const { return dir() + QStringLiteral("shared/Velmont/Fiskaro/"); }

  // A copy of the build's program folder (without its programs) at the path.
  void makeProgramFolder(const QString& folder) const;
  // A demo data folder at the path: only the seeded client database.
  void makeDataFolder(const QString& folder) const;
  // The demo data folder scripts/run prepares at the path, with every build's demo return.
  void makeDemoDataFolder(const QString& folder) const;

  platform::SettingsStore& settings() const { return platform::settings(); }
  void setUser(const QString& key, const QString& name, const QString& value) const;
  void setMachine(const QString& key, const QString& name, const QString& value) const;
  std::optional<QString> userValue(const QString& key, const QString& name) const;

  // The identity a build's main gives the application object: J, the canton, 2015.
  static void identity(const QString& kanton);

  // Runs the start as a build's main does after the identity (the marker files, the first
  // configuration part, the intra-year flags, the continuation) with a clock that moves on;
  // the exit code when the start ended the program.
  std::optional<int> start(const QStringList& arguments = {});

  // Adds a legal-entity return type of 2014 to the client database of the data folder.
  void addReturnType(const QString& folder, int id, const QString& kanton, int language) const;

 private:
  DemoData data_;
  std::unique_ptr<platform::SettingsStore> memoryStore_;
  std::vector<std::unique_ptr<testing_support::ScopedEnv>> environment_;
};

// Moves the fixed clock on by one second every few milliseconds while it lives.
class ClockTicker {
 public:
  ClockTicker();

 private:
  QTimer timer_;
};

// Acts on the first modal dialog of the type as soon as it shows; the act must close it.
template <typename Dialog>
class WhenShown {
 public:
  explicit WhenShown(std::function<void(Dialog&)> act) : act_(std::move(act)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      poll_.stop();
      ++shown_;
      act_(*dialog);
    });
    poll_.start(5);
  }
  int shown() const { return shown_; }

 private:
  std::function<void(Dialog&)> act_;
  QTimer poll_;
  int shown_ = 0;
};

}  // namespace shell_tests
