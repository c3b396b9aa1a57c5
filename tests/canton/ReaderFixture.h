#pragma once

#include "tests/canton/Recorders.h"

#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/core/ValueStoreFixture.h"

#include <QString>

#include <initializer_list>
#include <memory>

namespace canton_testing {

// Return 1234 on the stored pages, read by the canton layer `Layer` of the build `kanton` in
// its program year 2015, with a recorder in place of the federal forms. The test registers
// the catalogue's pages of the forms it reads.
template <class Layer>
class ReaderFixture : public testing_support::ValueStoreFixture {
 protected:
  explicit ReaderFixture(const char* kanton) : kanton_(kanton) {}

  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::resetTaxForms();
    core::setCantonLayer(std::make_unique<Layer>());
    federal = &install<RecordingFederalForms>(core::setFederalForms);
    core::gProjekt().setKanton(QLatin1String(kanton_));
    core::gProjekt().setYear(2015);
  }

  // Registers the catalogue's pages of the keys, as the forms menu does.
  static void registerPages(std::initializer_list<const char*> keys, const QString& caption = QString()) {
    for (const char* key : keys) core::cantonLayer().MakeTaxForms(QLatin1String(key), caption, 0);
  }

  static void read(const char* key, const char* mask) { core::cantonLayer().KantonLesen(QLatin1String(key), QLatin1String(mask)); }
  static void read(const QString& key, const QString& mask) { core::cantonLayer().KantonLesen(key, mask); }
  // Stores the open form's arrays as the page's save does, without its calculation.
  static void save(const char* code, const char* group, const char* mask) {
    core::Speichern(QLatin1String(code) == QLatin1String("GH"), QLatin1String(code), QLatin1String(group), QLatin1String(mask),
                    true, true, true, true);
  }
  // The same for the form of the key ("GHS GH").
  static void save(const QString& key, const QString& mask) {
    const QString code = key.mid(4, 2);
    core::Speichern(code == QLatin1String("GH"), code, key.left(3), mask, true, true, true, true);
  }
  static core::ValueArrays& main() { return core::valueStore().mainForm; }
  static core::ValueArrays& form() { return core::valueStore().pages; }

  RecordingFederalForms* federal = nullptr;

 private:
  const char* kanton_;
};

}  // namespace canton_testing
