#include "federal/FederalCatalogue.h"
#include "federal/SheetSeries.h"
#include "federal/CertificatesBS.h"

#include "core/Blanks.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/MenuModel.h"

#include <QAction>

#include <optional>

namespace federal {
namespace {

// The menu entry of a sheet: its command identifier and the caption it was added with.
struct SheetEntry {
  std::int32_t id = 0;
  QString caption;
};

std::optional<SheetEntry> findEntry(const QString& key) {
  const std::int32_t id = shell::FindMenu(key, true);
  const core::Menu* entry = shell::menuEntry(id);
  if (id == 0 || entry == nullptr) return std::nullopt;
  return SheetEntry{id, entry->Caption};
}

// Shows the caption on the menu entry and, without its "&" marks, as the sheet's page title.
void rename(const QString& key, const SheetEntry& entry, const QString& caption) {
  if (QAction* action = core::gProjekt().menuAction(entry.id)) action->setText(caption);
  const QString title = core::PullAmpersand(caption);
  if (core::TaxForm* page = core::gTaxForms().Item(key)) page->Caption2 = title;
  if (core::gTaxForm().key == key) core::gTaxForm().Caption2 = title;
}

// Two name lines joined by one blank, empty when both are blank.
QString names(const QString& first, const QString& second) {
  return (first.trimmed() + QLatin1Char(' ') + second.trimmed()).trimmed();
}

const QString& openText(int index) {
  static const QString none;
  const core::ValueArray& texts = core::valueStore().pages.VA;
  return texts.contains(0, index) ? texts(0, index) : none;
}

// Whether a page window is open on page A of the form.
bool openOn(const QString& formCode) {
  const core::TaxForm& open = core::gTaxForm();
  return core::gProjekt().FB && open.curName == formCode && open.curPage == QLatin1String("A");
}

}  // namespace

void FederalCatalogue::UpdateSalaryCertificateCaptions(std::int16_t allFlag) {
  SetSalaryCertificateCount();
  const auto sheetKey = [](int n) { return QStringLiteral("L%1 LAA").arg(n, 2, 10, QLatin1Char('0')); };
  if (allFlag == 0 && openOn(QStringLiteral("LA"))) {
    const QString key = core::gTaxForm().curDBField + QStringLiteral(" LAA");
    const std::optional<SheetEntry> entry = findEntry(key);
    if (!entry) return;
    QString caption = names(openText(13), openText(14));
    if (caption.isEmpty()) caption = names(openText(8), openText(9));
    rename(key, *entry, caption.isEmpty() ? entry->caption : caption);
  } else {
    for (int n = 0; n <= gLastSalaryCertificate(); ++n) {
      const QString key = sheetKey(n);
      const std::optional<SheetEntry> entry = findEntry(key);
      if (!entry) return;
      QString caption;
      if (allFlag == 0) caption = names(core::POD(key.left(3), 0, 2), core::POD(key.left(3), 0, 3));
      rename(key, *entry, caption.isEmpty() ? entry->caption : caption);
    }
  }
  core::gProjekt().MenuRedraw();
}

void FederalCatalogue::UpdateFormMACaptions(std::int16_t allFlag, std::int16_t& highestSheet) {
  if (highestSheet == 0) highestSheet = 4;
  if (!core::gProjekt().Kollektiv) return;
  if (allFlag == 0 && openOn(QStringLiteral("MA"))) {
    const QString key = core::gTaxForm().curDBField + QStringLiteral(" MAA");
    if (const std::optional<SheetEntry> entry = findEntry(key)) {
      const QString caption = openText(7).trimmed();
      rename(key, *entry, caption.isEmpty() ? entry->caption : caption);
    }
  } else {
    for (int n = 0; n <= highestSheet; ++n) {
      const QString key = QStringLiteral("MA%1 MAA").arg(n);
      const std::optional<SheetEntry> entry = findEntry(key);
      if (!entry) continue;
      const QString caption = allFlag == 0 ? core::POD(key.left(3), 0, 1).trimmed() : QString();
      rename(key, *entry, caption.isEmpty() ? entry->caption : caption);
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
  if (openOn(QStringLiteral("BS"))) {
    const QString key = core::gTaxForm().curDBField + QStringLiteral(" BSA");
    const std::optional<SheetEntry> entry = findEntry(key);
    if (!entry) return;
    const QString caption = party(openText(3), openText(4));
    rename(key, *entry, caption.isEmpty() ? entry->caption : caption);
  } else {
    for (const QChar sheet : QStringLiteral("0123456789ABCDEF")) {
      const QString group = QStringLiteral("BS") + sheet;
      const QString key = group + QStringLiteral(" BSA");
      const std::optional<SheetEntry> entry = findEntry(key);
      if (!entry) return;
      const QString caption = party(core::POD(group, 0, 6), core::POD(group, 0, 7)).trimmed();
      rename(key, *entry, caption.isEmpty() ? entry->caption : caption);
    }
  }
  core::gProjekt().MenuRedraw();
}

}  // namespace federal
