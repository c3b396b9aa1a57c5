/*
 * Redirects page requests that the form catalogue cannot serve, after letting two fixed keys of
 * two cantons through unchecked.
 */
#include "core/VisibleFormKey.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"

namespace core {

QString GetVisibleFormKey(const QString& key) {
  const QString& kanton = gProjekt().Kanton();
  if ((kanton == QLatin1String("GE") || kanton == QLatin1String("SO")) &&
      (key == QLatin1String("B1A B1A") || key == QLatin1String("V1A V1A")))
    return key;
  const TaxForm* form = gTaxForms().Item(key);
  // Either print flag is enough to keep an invisible page's own key.
  if (!form || (form->Invisible && !form->OnlyDruck && !form->HiddenDruck)) return runState().gMainFormKey;
  return key;
}

}  // namespace core
