#pragma once

#include "tests/canton/HandOverFixture.h"

#include "core/CantonLayer.h"
#include "core/Speichern.h"
#include "federal/FederalCatalogue.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace canton_testing {

// A build's forms saved and read again on the small form-data database of HandOverFixture, as
// leaving and opening their pages does: the tax forms of the given keys ("B00 B2A") made with the
// federal forms' catalogue, then the federal forms' calls recorded, every save made from a page
// window.
class SavedFormsFixture : public HandOverFixture {
 protected:
  SavedFormsFixture(std::string_view kanton, std::vector<const char*> forms)
      : HandOverFixture(kanton), kanton_(kanton), forms_(std::move(forms)) {}

  void SetUp() override {
    HandOverFixture::SetUp();
    core::gProjekt().setKanton(QString::fromStdString(kanton_));
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    for (const char* key : forms_) core::cantonLayer().MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
    federal = &install<RecordingFederalForms>(core::setFederalForms);
    core::gProjekt().FB = true;
  }
  void TearDown() override {
    core::gProjekt().FB = false;
    HandOverFixture::TearDown();
  }

  // Makes the form of the code on the sheet the current one.
  static void current(const char* code, const char* group) {
    core::TaxForm& form = core::gTaxForm();
    form.Name = form.curName = QLatin1String(code);
    form.DBField = form.curDBField = QLatin1String(group);
  }
  // The current form's pages ("AB--") saved as leaving it for the main return does.
  static void saveForMainReturn(const char* code, const char* group, const char* pages) {
    core::gTaxForm().Name = QStringLiteral("GH");
    core::Speichern(false, QLatin1String(code), QLatin1String(group), QLatin1String(pages), false, false, false, true);
  }

 private:
  std::string kanton_;
  std::vector<const char*> forms_;
};

}  // namespace canton_testing
