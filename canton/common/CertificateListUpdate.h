#pragma once

#include "core/CantonLayer.h"

#include <QString>

// The parent-form update of the federal certificate sheets BS that several builds share.
namespace canton {

// A saved sheet BS (form code "BS"; any other code does nothing) brings its parent, the list
// form BL, up to date in storage, also when BL was never opened: read through the layer with
// the build's page mask of BL, computed by the federal calculation and saved with its
// hand-over record, that save updating no further parent. The open page is put back
// afterwards; a failure is reported and the sheet stays saved.
void UpdateCertificateList(core::CantonLayer& layer, const QString& formCode, const QString& pages);

}  // namespace canton
