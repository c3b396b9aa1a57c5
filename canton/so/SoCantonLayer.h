#pragma once

#include "canton/common/BuildIdentity.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Solothurn build. Entry points it does not override keep the
// defaults of core::CantonLayer.
namespace canton::so {

class SoCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  std::int16_t FeldMaxLaenge(const QString& pageCode, const QString& name, std::int16_t index) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ShowFieldDialog(const QString& dialogName) override;
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

 protected:
  // The helper dialogs for the source of the taxable profit of the main form's fields N013
  // and N024 (their dialog key, upper case). For now the overwrite confirmation.
  virtual void ShowProfitSourceDialog(const QString& dialogName);
};

// One entry of the forms menu as the case flags of the open return type give it: a plain
// entry, or a federal group (key empty, the federal code in `federal`).
struct SoMenuRow {
  QString caption;
  QString key;
  std::int16_t kind = 0;
  bool shown = false;
  bool mainForm = false;
  QString federal;
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<SoMenuRow> soMenuRows();

// Whether the open sheet is the first of its series (its group's third character "0": E30,
// E50, S00, WK0); the pages of these series link and offer other fields on it.
bool onFirstSheet();

// The identity of the build FISKJSO15.
BuildIdentity solothurnIdentity();

}  // namespace canton::so
