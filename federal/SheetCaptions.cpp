/*
 * Relabels the menu entries and page titles of the sheets of forms LA, MA and BS with the names
 * entered on them. With page A of the form open, the current sheet alone is relabelled from the
 * live page values; otherwise a loop runs over the series and uses the values the sheets handed
 * over. In both cases the menu entry is looked up first, and its own caption is used when the
 * names are blank. A completed update ends with one menu redraw.
 */
#include "federal/FederalCatalogue.h"
#include "federal/SheetSeries.h"
#include "federal/CertificatesBS.h"
#include "federal/SheetMenuEntry.h"

#include "core/Blanks.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <optional>

namespace federal {
namespace {

// Two name lines joined by one blank, empty when both are blank.
QString names(const QString& first, const QString& second) {
  return (first.trimmed() + QLatin1Char(' ') + second.trimmed()).trimmed();
}

// Returns a reference, so the empty fallback is static and outlives the call. The range check lets
// callers ask for a field the open page does not have.
const QString& openText(int index) {
  static const QString none;
  const core::ValueArray& texts = core::valueStore().pages.VA;
  return texts.contains(0, index) ? texts(0, index) : none;
}

}  // namespace

void FederalCatalogue::UpdateSalaryCertificateCaptions(std::int16_t allFlag) {
  // Must come first: it sets the upper limit of the loop below.
  SetSalaryCertificateCount();
  // Sheet 3 gives "L03 LAA", the group, a blank and the page key.
  const auto sheetKey = [](int n) { return QStringLiteral("L%1 LAA").arg(n, 2, 10, QLatin1Char('0')); };
  if (allFlag == 0 && openOnFirstPage(QStringLiteral("LA"))) {
    const QString key = core::gTaxForm().curDBField + QStringLiteral(" LAA");
    const std::optional<SheetMenuEntry> entry = findSheetMenuEntry(key);
    if (!entry) return;
    QString caption = names(openText(13), openText(14));
    // Fields 8 and 9 are used only when 13 and 14 are both blank.
    if (caption.isEmpty()) caption = names(openText(8), openText(9));
    renameSheet(key, *entry, caption.isEmpty() ? entry->caption : caption);
  } else {
    for (int n = 0; n <= gLastSalaryCertificate(); ++n) {
      const QString key = sheetKey(n);
      const std::optional<SheetMenuEntry> entry = findSheetMenuEntry(key);
      // The first sheet without a menu entry ends the update, before the redraw.
      if (!entry) return;
      QString caption;
      // A flag other than 0 leaves the caption empty, which puts the entry's own caption back on
      // every sheet.
      if (allFlag == 0) caption = names(core::POD(key.left(3), 0, 2), core::POD(key.left(3), 0, 3));
      renameSheet(key, *entry, caption.isEmpty() ? entry->caption : caption);
    }
  }
  core::gProjekt().MenuRedraw();
}

void FederalCatalogue::UpdateFormMACaptions(std::int16_t allFlag, std::int16_t& highestSheet) {
  // The caller's variable is changed too, even when the next line returns.
  if (highestSheet == 0) highestSheet = 4;
  if (!core::gProjekt().Kollektiv) return;
  if (allFlag == 0 && openOnFirstPage(QStringLiteral("MA"))) {
    const QString key = core::gTaxForm().curDBField + QStringLiteral(" MAA");
    if (const std::optional<SheetMenuEntry> entry = findSheetMenuEntry(key)) {
      const QString caption = openText(7).trimmed();
      renameSheet(key, *entry, caption.isEmpty() ? entry->caption : caption);
    }
  } else {
    for (int n = 0; n <= highestSheet; ++n) {
      const QString key = QStringLiteral("MA%1 MAA").arg(n);
      const std::optional<SheetMenuEntry> entry = findSheetMenuEntry(key);
      // Here a missing entry is skipped and the later sheets are still relabelled.
      if (!entry) continue;
      const QString caption = allFlag == 0 ? core::POD(key.left(3), 0, 1).trimmed() : QString();
      renameSheet(key, *entry, caption.isEmpty() ? entry->caption : caption);
    }
  }
  core::gProjekt().MenuRedraw();
}

// Every caller passes the all flag 0, the only one defined.
void UpdateFormBSCaptions(std::int16_t) {
  // Party lines joined by one blank, each trimmed; nothing when both are blank.
  const auto party = [](const QString& first, const QString& second) {
    return core::isBlank(first + second) ? QString() : first.trimmed() + QLatin1Char(' ') + second.trimmed();
  };
  if (openOnFirstPage(QStringLiteral("BS"))) {
    const QString key = core::gTaxForm().curDBField + QStringLiteral(" BSA");
    const std::optional<SheetMenuEntry> entry = findSheetMenuEntry(key);
    if (!entry) return;
    const QString caption = party(openText(3), openText(4));
    renameSheet(key, *entry, caption.isEmpty() ? entry->caption : caption);
  } else {
    // Sixteen sheets with one hexadecimal digit each: sheet "C" has the group "BSC" and the key
    // "BSC BSA".
    for (const QChar sheet : QStringLiteral("0123456789ABCDEF")) {
      const QString group = QStringLiteral("BS") + sheet;
      const QString key = group + QStringLiteral(" BSA");
      const std::optional<SheetMenuEntry> entry = findSheetMenuEntry(key);
      if (!entry) return;
      const QString caption = party(core::POD(group, 0, 6), core::POD(group, 0, 7)).trimmed();
      renameSheet(key, *entry, caption.isEmpty() ? entry->caption : caption);
    }
  }
  core::gProjekt().MenuRedraw();
}

}  // namespace federal
