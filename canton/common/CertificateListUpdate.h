#pragma once

#include "core/CantonLayer.h"

#include <QString>

#include <functional>

// The parent-form update after a saved sheet that several builds share.
namespace canton {

// The parent form that a saved sheet brings up to date: its form code, group and page mask.
struct ParentForm {
  QString formCode;  // "BL"
  QString group;     // "BLA"
  QString pages;     // "AB--"
};

// Brings the parent form up to date in storage, also when it was never opened: read through
// the layer, computed by `calculate` and saved with its hand-over record, that save updating
// no further parent. The open page is put back afterwards; a failure is reported with the
// procedure's name, the sheet stays saved and the parent keeps what it had stored. The parent
// is read with `readPages` where a build's mask for the read differs from its page mask.
void UpdateParentForm(core::CantonLayer& layer, const ParentForm& parent, const std::function<void()>& calculate,
                      const QString& readPages = {});

// A saved sheet BS (form code "BS"; any other code does nothing) brings its parent, the list
// form BL, up to date with the build's page mask of BL, computed by the federal calculation.
void UpdateCertificateList(core::CantonLayer& layer, const QString& formCode, const QString& pages);

// A saved sheet BS brings page A of BL up to date as above; a participation sheet (form code
// "AB") saved under a group other than the first sheet's ("ABA") brings the first sheet, pages
// A and B, up to date through the federal participation calculation; any other form nothing.
void UpdateCertificateListOrParticipations(core::CantonLayer& layer, const QString& formCode, const QString& group);

}  // namespace canton
