// The Schwyz company window through the real window code: the window widens for the caption of
// the municipal row.
#include "tests/canton/CompanyWindowFixture.h"

#include "canton/common/frmBerechnung.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace canton_testing::company_window;

class SzCompanyWindow : public CompanyWindowFixture {
 protected:
  SzCompanyWindow() : CompanyWindowFixture(rowOf("SZ")) {}
  // The municipality Schwyz with the sample multiplier 165.
  void municipality(canton::frmBerechnung& w) { set(w, "Gemeinde", "Schwyz|165|1372"); }
};

// The municipal row's caption names the municipality only once computed, after the window has
// taken its size: the window widens about its centre so that the caption shows in full, on the
// first picture too, and stays as wide for a shorter name.
TEST_F(SzCompanyWindow, TheWindowWidensAboutItsCentreForTheCaptionOfTheMunicipalRow) {
  canton::frmBerechnung w;
  w.Form_Load();
  const int centre = w.geometry().center().x();
  const int narrow = w.width();
  municipality(w);
  ASSERT_TRUE(w.Kalk());
  EXPECT_GT(w.width(), narrow);
  EXPECT_LE(std::abs(w.geometry().center().x() - centre), 1);
  w.show();
  const QImage first = w.grab().toImage();
  QApplication::processEvents();
  const QLabel& caption = *w.Label1[10];
  EXPECT_EQ(caption.text(), "Gemeinde- und Kirchensteuer, Schwyz (165.0%)");
  EXPECT_GE(caption.width(), caption.sizeHint().width());
  EXPECT_EQ(first.width(), w.grab().toImage().width()) << "pictured at its final width at once";
  const int width = w.width();
  w.CmboModel->item(0, 0)->setText(QStringLiteral("Ybrig"));
  ASSERT_TRUE(w.Kalk());
  QApplication::processEvents();
  EXPECT_EQ(w.width(), width);
}

}  // namespace
