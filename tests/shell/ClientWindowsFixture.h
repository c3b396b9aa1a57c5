#pragma once

#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "tests/clients/ReturnFixture.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace shell_tests {

// The returns of the client layer's fixture for the windows of the browser, the new-return
// dialog and the master data; the settings under the build's keys.
class ClientWindowsFixture : public testing_support::ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    core::BuildRegKeys();
  }
  static QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
  static QString setting(const char* name) {
    return core::ReadRegValue(core::regKeys().gRegKeyKanton, QLatin1String(name), QStringLiteral("missing"));
  }
  static void setSetting(const char* name, const QString& value) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QLatin1String(name), value);
  }
  // Saves a picture of the window when FISKARO_SCREENSHOTS names a folder.
  static void screenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.show();
    QApplication::processEvents();
    window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
  }
};

}  // namespace shell_tests
