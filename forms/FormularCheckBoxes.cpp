// The page window's check boxes: ticking a box clears the other boxes of its group.
#include "forms/Formular.h"

#include "core/CalculationEvent.h"
#include "core/CantonLayer.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/CheckBoxGroups.h"
#include "forms/DataCombo.h"
#include "forms/PageCurrentField.h"

#include <QLineEdit>

namespace forms {

// Carries out a tick: Eing_Checks sets the current box and empties the stored VA texts of the
// others in its group, toggleSingleBox flips one box by itself. Eing_Checks does nothing without a
// field or on a box already ticked, and takes off an overwritable link before the tick is shown.
// toggleSingleBox writes input, field and store itself.
void Formular::Eing_Checks() {
  Eingaben* f = currentField();
  if (f == nullptr || f->Value() == QString(kTick)) return;
  const QString code = fieldCode(*f);
  for (int i = 1; i <= core::gLinkedFields().Count(); ++i) {
    core::LinkedField& link = core::gLinkedFields().Item(i);
    if (!link.Overwrite || link.key != code || !link.Linked) continue;
    link.Linked = false;
    // The hidden value must change before the recolouring, which works the link state out from it
    // again.
    LinkedFieldsAdaptVD(state_.bolIsGH, link.IndexOfVD, link.BitInVD(), linkRow(link), true);
    LinkedFieldsColorChange();
    eingabe_->setFocus();
  }
  activeLine()->setText(ShownInput(f->Defaults, QString(kTick)));
  if (const auto range = CheckBoxGroupRange(f->Defaults, f->Index)) {
    core::ValueArray& texts = core::valueArrays(state_.bolIsGH).VA;
    for (int index = range->first; index <= range->second; ++index)
      if (index != f->Index && texts.contains(state_.iPage, index)) texts(state_.iPage, index).clear();
  }
  core::KantonKalkShown(true, true, QStringLiteral("Eing_Checks"));
  mblnFieldChanged_ = true;
}

void Formular::toggleSingleBox(Eingaben& field) {
  core::ValueArray& texts = core::valueArrays(state_.bolIsGH).VA;
  if (!texts.contains(state_.iPage, field.Index)) return;
  // A stored tick becomes empty, any other text becomes a tick.
  const QString value = texts(state_.iPage, field.Index).trimmed() == QString(kTick) ? QString() : QString(kTick);
  activeLine()->setText(ShownInput(field.Defaults, value));
  field.Text = value;
  texts(state_.iPage, field.Index) = value;
}

}  // namespace forms
