#include "GenevaFixture.h"

#include "tests/canton/PageWindowOpening.h"

#include "forms/Formular.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class GePageWindow : public canton_testing::GenevaFixture {
 protected:
  void SetUp() override {
    GenevaFixture::SetUp();
    preparePageWindows(std::make_unique<canton_testing::WithoutDatabase>());
  }
};

int darkPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  return count;
}

// A page window that has its size and is shown before its page is read (as the main window
// places it) is drawn when the reading ends, with no resize to prompt it.
TEST_F(GePageWindow, AGeneratedPageIsDrawnWhenItOpensInAPlacedWindow) {
  for (const char* key : {"GHS GHC", "TRL TRA"}) {
    SCOPED_TRACE(key);
    forms::Formular window;
    ASSERT_TRUE(canton_tests::loadPage(window, key, QSize(900, 700)));
    const QImage shown = window.grab().toImage();
    EXPECT_GT(darkPixels(shown), 200);
    window.Unload();
  }
}

}  // namespace
