#pragma once

#include "tests/canton/Recorders.h"

#include "core/CantonLayer.h"
#include "federal/FederalCatalogue.h"

#include <QString>

#include <memory>
#include <vector>

namespace canton_testing {

// Registers the catalogue's pages of the keys under the caption, as the forms menu does; where
// asked while the federal catalogue is in place, as the build's start-up has it when the forms
// menu is built. The recorder that then takes the federal forms' calls.
inline RecordingFederalForms& registerCataloguePages(const std::vector<const char*>& keys, const char* caption,
                                                     bool federalCatalogueWhileRegistering) {
  RecordingFederalForms* federal = nullptr;
  if (federalCatalogueWhileRegistering) core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  else federal = &install<RecordingFederalForms>(core::setFederalForms);
  for (const char* key : keys) core::cantonLayer().MakeTaxForms(QLatin1String(key), QString::fromUtf8(caption), 0);
  if (federalCatalogueWhileRegistering) federal = &install<RecordingFederalForms>(core::setFederalForms);
  return *federal;
}

}  // namespace canton_testing
