/*
 * Joins a folder, the form-file prefix, a two-digit year, form code and page letter into paths for
 * the current page.
 */
#include "forms/PagePaths.h"

#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace forms {
namespace {

// The modulo keeps the last two digits, zero-padded: 2015 gives "15", 2009 gives "09".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0')); }

QString pageName(int year) {
  const core::TaxForm& form = core::gTaxForm();
  return core::gProjekt().KtMMF() + twoDigits(year) + form.Name + form.page;
}

}  // namespace

QString MMFPath() {
  const core::Projekt& p = core::gProjekt();
  // Looked up on every call; with the marker present, Year 2015 leads to "16".
  const bool nextYear =
      QFileInfo::exists(platform::resolvePath(platform::programFolder() + QStringLiteral("Vorversion_UJ.TXT")));
  return platform::resolvePath(p.MMFPfad() + pageName(p.Year() + (nextYear ? 1 : 0)) + QStringLiteral(".MMF"));
}

QString FlagFilePath(const QString& extension) {
  const core::Projekt& p = core::gProjekt();
  return platform::resolvePath(p.VXSPfad + pageName(p.YearShort()) + extension);
}

}  // namespace forms
