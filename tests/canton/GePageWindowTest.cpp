#include "GenevaFixture.h"

#include "core/Felder.h"
#include "forms/Formular.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The Geneva layer without the database: the page opens empty.
class WithoutDatabase final : public canton::ge::GeCantonLayer {
 public:
  void KantonLesen(const QString&, const QString&) override {}
};

class GePageWindow : public canton_testing::GenevaFixture {
 protected:
  void SetUp() override {
    GenevaFixture::SetUp();
    buildCatalogue(canton_testing::Kind::Kapital);
    core::setCantonLayer(std::make_unique<WithoutDatabase>());
    core::gProjekt().setMMFPfad(canton_testing::kProgramDir + QStringLiteral("GE/BMP15_jur/"));
    for (const char* column : {"NameSt", "VornameSt", "NameEG", "VornameEG", "ZivilstandID", "FrauAnrede", "MitarbeitVoll", "PLZ", "Ort"})
      core::gFelder().Add(QString::fromLatin1(column), QString());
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
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    core::gTaxForm().Magnification = core::Currency::fromInt(100);
    forms::Formular window;
    window.resize(900, 700);
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(window.Load());
    const QImage shown = window.grab().toImage();
    EXPECT_GT(darkPixels(shown), 200);
    window.Unload();
  }
}

}  // namespace
