#pragma once

#include "core/Projekt.h"
#include "platform/MemorySettingsStore.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempLocation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// Every piece of program-wide state a test (or a benchmark) may have changed, back to its start.
void resetProgramState();

// Fresh program-wide state for every test: a new application object and key names, empty
// page catalogues and value sets, the dialog double, settings in memory, a fixed clock and a
// private folder to work in.
class CoreFixture : public ::testing::Test {
 protected:
  // Where the private folder lies: the test program's temporary folder (in memory where the
  // machine has one) or the disk, for a test that needs what only a disk file system gives.
  enum class Folder { Temporary, Disk };
  explicit CoreFixture(Folder folder = Folder::Temporary);

  void SetUp() override;
  void TearDown() override;

  // The folder of this test, with a trailing "/".
  QString dir() const { return temp_.path() + QLatin1Char('/'); }
  // Writes a file below the test folder (folders made as needed); returns its path.
  QString writeFile(const QString& relativePath, const QByteArray& content) const;

  // Gives the application object the Geneva build's identity (J, GE, 2015) and the
  // test folder as program and data folder.
  static core::Projekt& geneva(const QString& folder);

  ScriptedDialogs& dialogs() { return *dialogs_; }
  platform::MemorySettingsStore& store() { return *store_; }

 private:
  QTemporaryDir temp_;
  ScriptedDialogs* dialogs_ = nullptr;
  platform::MemorySettingsStore* store_ = nullptr;
  std::unique_ptr<platform::Dialogs> previousDialogs_;
  std::unique_ptr<platform::SettingsStore> previousStore_;
};

}  // namespace testing_support
