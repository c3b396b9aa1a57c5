#pragma once

#include "canton/common/frmBerechnung.h"
#include "core/SkinnedButton.h"
#include "printing/BerichtForm.h"
#include "tests/shell/StartupFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QString>
#include <QTabWidget>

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

// With FISKARO_SCREENSHOTS naming a folder, the window's pictures saved there: the window as
// `<prefix>-window.png`, with `addressTab` its second tab as `<prefix>-window-address.png`, and
// the open list of municipalities as `<prefix>-municipalities.png`.
inline void saveWindowPictures(canton::frmBerechnung& w, const char* prefix, bool addressTab) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QString file = folder + QLatin1Char('/') + QLatin1String(prefix);
  w.show();
  QApplication::processEvents();
  w.grab().save(file + QStringLiteral("-window.png"));
  if (addressTab) {
    w.SSActiveTabs1->setCurrentIndex(1);
    QApplication::processEvents();
    w.grab().save(file + QStringLiteral("-window-address.png"));
    w.SSActiveTabs1->setCurrentIndex(0);
  }
  w.Cmbo->showPopup();
  QApplication::processEvents();
  w.Cmbo->view()->window()->grab().save(file + QStringLiteral("-municipalities.png"));
  w.Cmbo->hidePopup();
  w.hide();
}

}  // namespace canton_testing
