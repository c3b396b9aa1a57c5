/*
 * Reads master data, stored page strings and a GUI from the open return, and passes the packed
 * content on. The page reader leaves out what it cannot read and adds its name to a list; the
 * symbol writer takes such a list and refuses to go on unless it is empty. Return data come from
 * the global collections, so the return must be open before the first call.
 */
#include "canton/common/TaggedRecordSource.h"

#include "clients/DbAccess.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace canton {
namespace {

constexpr int kExclamation = 48;

// Nullopt means the read failed, while an empty string is a successful read of nothing;
// taggedPagesOfReturn relies on that difference.
std::optional<QString> stored(const QString& letter, const QString& group, const char* table) {
  const auto value = core::ReadRecForm(letter, group, QLatin1String(table));
  if (!value.ok()) return std::nullopt;
  return value.value();
}

QString pageName(const core::TaxForm& form) {
  // Each "&" goes, so "&Page 1" is shown as "Page 1".
  const QString caption = QString(form.Caption).remove(QLatin1Char('&')).trimmed();
  return caption.isEmpty() ? form.key : caption;
}

}  // namespace

QString taggedMasterOfReturn(const char* key) {
  const QString k = QLatin1String(key);
  return core::gFelder().Contains(k) ? taggedValueText(core::gFelder().Item(k).Wert) : QString();
}

QString taggedGui(const char* table, const char* idColumn) {
  bool number = false;
  // An empty or non-numeric id leaves `number` false, so a missing master value ends here without
  // a query.
  const qlonglong id = taggedMasterOfReturn(idColumn).trimmed().toLongLong(&number);
  if (!number || !core::gKundeDB()) return {};
  // Identifiers cannot be bound as parameters, so both names go into the text and must be plain
  // identifiers; the id alone is bound.
  const auto rows = clients::kundeDb().select(
      QStringLiteral("SELECT \"GUI\" FROM \"%1\" WHERE \"%2\" = ?").arg(QLatin1String(table), QLatin1String(idColumn)),
      {id});
  if (!rows.ok() || rows->rows.empty() || rows->rows.front().isEmpty()) return {};
  const QVariant& value = rows->rows.front().front();
  return value.isNull() ? QString() : value.toString();
}

TaggedMaster taggedMasterOfReturn() {
  TaggedMaster master;
  for (const core::Feld& feld : core::gFelder()) master.emplace_back(feld.key, feld.Wert);
  return master;
}

std::vector<TaggedPage> taggedPagesOfReturn(bool skipHidden, QStringList& unreadable) {
  std::vector<TaggedPage> pages;
  const core::TaxForms& forms = core::gTaxForms();
  // With a count of 5, entries 1 to 4 are visited.
  for (int i = 1; i < forms.Count(); ++i) {
    const core::TaxForm& form = forms.Item(i);
    if (form.DBField == QLatin1String("BCA")) continue;
    if (skipHidden && form.Invisible) continue;
    const std::optional<QString> state = stored(form.page, form.DBField, "ZUSTAND");
    // An empty state means nothing is stored for the page, so it is skipped without being
    // reported.
    if (state && state->trimmed().isEmpty()) continue;
    // A failed state read is passed on as nullopt, so both kinds of failure meet in the one branch
    // below.
    const std::optional<QString> values = state ? stored(form.page, form.DBField, "FORMULARE") : std::nullopt;
    if (!values) {
      unreadable << pageName(form);
      continue;
    }
    pages.push_back({form.DBField, form.Pages, *values});
  }
  return pages;
}

QString writeTaggedSymbols(const QByteArray& packed, const QStringList& unreadablePages, bool write) {
  if (!unreadablePages.isEmpty()) {
    platform::dialogs().msgBoxVLM(
        core::GetSprachText(QStringLiteral("msgBarcodeSeiteUnlesbar")).arg(unreadablePages.join(QStringLiteral(", "))),
        kExclamation, core::gProjekt().Caption);
    return exchange::barcodeContentFailed();
  }
  if (packed.isEmpty()) return exchange::barcodeContentFailed();
  // fnCreatePDF is not given the bytes, so the global is filled before it is called; it is filled
  // without `write` too.
  forms::pageGlobals().gBarcodeData = packed;
  return write ? exchange::fnCreatePDF(0) : QString();
}

bool writeTaggedCopy(const QString& path, const QString& text) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = exchange::ansiBytes(text + taggedLineEnd());
  // A short write counts as failure: cancelling drops the temporary file, and a file already at
  // the path keeps its content.
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace canton
