#pragma once

#include "canton/common/BuildIdentity.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Graubünden build. Entry points it does not override keep the
// defaults of core::CantonLayer.
namespace canton::gr {

class GrCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ShowFieldDialog(const QString& dialogName) override;
};

// One entry of the forms menu as the case flags of the open return type give it.
struct GrMenuRow {
  QString caption;
  QString key;
  std::int16_t kind = 0;
  bool shown = false;
  bool mainForm = false;
};

// The entries of the forms menu before the federal forms, in menu order, for the case flags
// that Projekt holds now.
std::vector<GrMenuRow> grMenuRows();

// The identity of the build FISKJGR15.
BuildIdentity grisonsIdentity();

}  // namespace canton::gr
