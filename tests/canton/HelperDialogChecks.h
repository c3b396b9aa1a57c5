#pragma once

// Checks of a build's helper dialogs on its real layer: the page window noting the link
// refreshes, what cancel leaves alone, the pictures for the developer.
#include "clients/ReturnHooks.h"
#include "core/ValueStore.h"
#include "tests/canton/HelperDialogFixture.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

namespace canton_testing {

// The page window notes each link refresh with every argument into `calls`.
inline void recordLinkRefreshes(QStringList& calls) {
  clients::returnHooks().pageWindow = std::make_shared<LinkRecordingPage>(calls, Recording::Full);
}

// The main return's `page` as it was `before`: the dialog's hidden and entered values, no link
// refresh in `calls`, no change noted.
inline void expectPageUnchanged(const core::ValueArrays& before, int page, std::initializer_list<int> hidden,
                                std::initializer_list<int> entered, const QStringList& calls) {
  const core::ValueArrays& now = core::valueStore().mainForm;
  for (const int i : hidden) EXPECT_EQ(now.VD(page, i), before.VD(page, i)) << "VD " << i;
  for (const int i : entered) EXPECT_EQ(now.VN(page, i), before.VN(page, i)) << "VN " << i;
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_FALSE(core::valueStore().gMainFormChanged);
}

// The folder FISKARO_SCREENSHOTS names, made if it is missing; empty when it is not set.
inline QString screenshotFolder() {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  return folder;
}

// The dialog shown and its picture saved as `file` in `folder`.
inline void saveShown(QWidget& dialog, const QString& folder, const char* file) {
  dialog.show();
  EXPECT_TRUE(dialog.grab().save(folder + QLatin1Char('/') + QLatin1String(file)));
}

}  // namespace canton_testing
