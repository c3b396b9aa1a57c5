#pragma once

#include "printing/BerichtForm.h"
#include "tests/shell/StartupFixture.h"

#include <QDir>
#include <QPrintPreviewWidget>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace canton_testing {

// The pages of the report window that `show` opens, which must show once and is closed; with
// FISKARO_SCREENSHOTS naming a folder the report's picture is saved there as `screenshot`.
inline int previewedPages(const std::function<void()>& show, const QString& screenshot) {
  int pages = 0;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    pages = report.preview().pageCount();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      report.resize(760, 1040);
      report.preview().fitInView();
      report.grab().save(folder + QLatin1Char('/') + screenshot);
    }
    report.reject();
  });
  show();
  EXPECT_EQ(look.shown(), 1);
  return pages;
}

}  // namespace canton_testing
