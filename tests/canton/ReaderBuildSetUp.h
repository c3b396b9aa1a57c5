#pragma once

#include "tests/canton/Builds.h"
#include "tests/canton/Recorders.h"

#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "federal/FederalCatalogue.h"

#include <memory>
#include <vector>

namespace canton_testing {

// The start of a reader test of a build: its canton layer in its program year 2015, the pages
// registered under the caption, the federal forms a recorder (the federal catalogue while the
// pages are registered, where the row wants it), the master-data values given as column and
// value in turn. The recorder that takes the federal reader's calls.
inline RecordingFederalForms& startReaderBuild(const char* kanton, const std::vector<const char*>& pages, const char* caption,
                                               bool federalCatalogueWhileRegistering, const std::vector<const char*>& felder) {
  core::resetTaxForms();
  core::setCantonLayer(buildRow(kanton).layer());
  core::gProjekt().setKanton(QLatin1String(kanton));
  core::gProjekt().setYear(2015);
  RecordingFederalForms* federal = nullptr;
  if (federalCatalogueWhileRegistering) core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  else federal = &install<RecordingFederalForms>(core::setFederalForms);
  for (const char* key : pages) core::cantonLayer().MakeTaxForms(QLatin1String(key), QString::fromUtf8(caption), 0);
  if (federalCatalogueWhileRegistering) federal = &install<RecordingFederalForms>(core::setFederalForms);
  for (std::size_t i = 0; i + 1 < felder.size(); i += 2)
    core::gFelder().Add(QLatin1String(felder[i]), QString::fromLatin1(felder[i + 1]));
  return *federal;
}

}  // namespace canton_testing
