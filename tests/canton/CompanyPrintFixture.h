#pragma once

#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/frmBerechnung.h"
#include "core/Felder.h"
#include "core/Variant.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"

#include <QString>

#include <memory>

namespace canton_testing {

// The company window of a build on its canton fixture, ready to print: the build's computation
// installed, a company with a representative liable to tax all of 2014, and the PDF printer
// current. The print-out's window and the computation go after each test.
template <class CantonFixture, class Berechnung>
class CompanyPrintFixture : public CantonFixture {
 protected:
  explicit CompanyPrintFixture(const char* representative) : representative_(representative) {}

  void SetUp() override {
    CantonFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<Berechnung>());
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    f.Add(QStringLiteral("VerName"), QString::fromUtf8(representative_));
    f.Add(QStringLiteral("SteuerPflVonSt"), QStringLiteral("01.01.2014"));
    f.Add(QStringLiteral("SteuerPflBisSt"), QStringLiteral("31.12.2014"));
    platform::setCurrentPrinter(platform::openPdfPrinter());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    printing::setBerechnungDrucken(nullptr);
    platform::setCurrentPrinter(nullptr);
    canton::setFirmenBerechnung(nullptr);
    CantonFixture::TearDown();
  }

 private:
  const char* representative_;
};

}  // namespace canton_testing
