#pragma once

#include "canton/common/frmBerechnung.h"
#include "core/SkinnedButton.h"
#include "printing/BerichtForm.h"
#include "tests/shell/StartupFixture.h"

#include <QPrintPreviewWidget>
#include <QString>

#include <gtest/gtest.h>

namespace canton_testing {

// The pages of the report the preview button shows, which must show once; with
// FISKARO_SCREENSHOTS naming a folder the report's picture is saved there as `screenshot`.
inline int previewPages(canton::frmBerechnung& w, const char* screenshot) {
  int pages = 0;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    pages = report.preview().pageCount();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      report.resize(760, 1040);
      report.preview().fitInView();
      report.grab().save(folder + QLatin1Char('/') + QLatin1String(screenshot));
    }
    report.reject();
  });
  w.Command1[3]->click();
  EXPECT_EQ(look.shown(), 1);
  return pages;
}

}  // namespace canton_testing
