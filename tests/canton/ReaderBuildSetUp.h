#pragma once

#include "tests/canton/Builds.h"
#include "tests/canton/CataloguePages.h"
#include "tests/canton/ReaderPages.h"
#include "tests/canton/Recorders.h"

#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"

#include <string_view>

namespace canton_testing {

// The build's reader pages registered (registerCataloguePages) and its master data added. The
// recorder that takes the federal forms' calls.
inline RecordingFederalForms& registerReaderPages(std::string_view kanton) {
  const ReaderPages& pages = readerPages(kanton);
  RecordingFederalForms& federal = registerCataloguePages(pages.keys, pages.caption, pages.federalCatalogueWhileRegistering);
  for (std::size_t i = 0; i + 1 < pages.felder.size(); i += 2)
    core::gFelder().Add(QLatin1String(pages.felder[i]), QString::fromLatin1(pages.felder[i + 1]));
  return federal;
}

// The start of a reader test of a build: its canton layer in its program year 2015, its reader
// pages and master data (registerReaderPages).
inline RecordingFederalForms& startReaderBuild(const char* kanton) {
  core::resetTaxForms();
  core::setCantonLayer(buildRow(kanton).layer());
  core::gProjekt().setKanton(QLatin1String(kanton));
  core::gProjekt().setYear(2015);
  return registerReaderPages(kanton);
}

}  // namespace canton_testing
