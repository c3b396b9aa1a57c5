#include "clients/FormAdministration.h"

#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "clients/ReturnHooks.h"
#include "clients/frmDeleteForm.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/HandOver.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace clients {
namespace {

const QStringList kTables = {QStringLiteral("FORMULARE"), QStringLiteral("ZUSTAND"), QStringLiteral("UEBERGABE")};

void saveRow(const QString& letter, const QString& table, const QString& stored, const QString& group) {
  std::int32_t id = 0;
  core::SaveRecForm(letter, table, stored, group, id);
}

// The stored (scrambled) value of the group's row of a page, "" when missing.
QString ReadStoredRow(const QString& letter, const QString& table, const QString& group) {
  const auto plain = core::ReadRecForm(letter, group, table);
  return plain.ok() ? core::fnEnDeCr(plain.value()) : QString();
}

void emptyPage(const QString& group, const QString& letter) {
  for (const QString& table : kTables) saveRow(letter, table, QString(), group);
  core::setCachedUebergabe(group, letter, QString());
}

}  // namespace

QString GetFormState(const QString& group, const QString& pageLetter) {
  const QString id = returnContext().gOpenReturnId;
  if (id.isEmpty()) return {};
  const QString path = platform::resolvePath(GetProjDBPfad(id.toInt()));
  if (path.isEmpty() || !QFileInfo::exists(path)) return {};
  auto db = platform::Database::open(path, {false, true});
  if (!db.ok()) return {};
  auto rows = db->select(QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = ? AND DBField = ?"),
                         {pageLetter + id, group});
  if (!rows.ok() || rows->rows.empty()) return {};
  const QString state = core::fnEnDeCr(rows->rows.front().at(0));
  if (state.startsWith(QLatin1Char('E'))) return core::GetSprachText(QStringLiteral("Erfasst"));
  if (state.startsWith(QLatin1Char('G'))) return core::GetSprachText(QStringLiteral("Gedruckt"));
  if (state.startsWith(QLatin1Char('U'))) return core::GetSprachText(QStringLiteral("Upload"));
  return {};
}

std::vector<FormListRow> FillFormList() {
  std::vector<FormListRow> rows;
  QString lastCaption;
  for (core::TaxForm& form : core::gTaxForms()) {
    if (form.Name == QLatin1String("BC") || form.Name == QLatin1String("UJ") || form.Invisible) continue;
    if (form.MenuIndex == 0 && form.page != QLatin1String("A")) continue;
    const QString state = GetFormState(form.DBField, form.page);
    if (state.isEmpty()) continue;
    FormListRow row;
    row.caption = form.Caption == lastCaption && !rows.empty() ? QString() : form.Caption;
    lastCaption = form.Caption;
    row.caption2 = form.Caption2.startsWith(QLatin1String("(S.")) || form.Caption2.startsWith(QLatin1String("(P."))
                       ? QString()
                       : form.Caption2;
    row.seite = form.MenuIndex != 0 ? core::GetSprachText(QStringLiteral("Seite")) + QLatin1Char(' ') +
                                          QString::number(form.page.isEmpty() ? 1 : form.page[0].unicode() - u'A' + 1)
                                    : QStringLiteral(" ");
    row.zustand = state;
    row.key = form.key;
    rows.push_back(row);
  }
  return rows;
}

void ClearFormData(const QString& key) {
  core::TaxForm* form = core::gTaxForms().Item(key);
  if (!form) return;
  const QString letters = form->MenuIndex != 0 ? form->page : form->Pages;
  for (const QChar letter : letters)
    if (letter != QLatin1Char('-')) emptyPage(form->DBField, QString(letter));
}

void ShiftDialogChain(const QString& key) {
  core::TaxForm* entry = core::gTaxForms().Item(key);
  while (entry && !entry->DialogForm.isEmpty()) {
    QString source;
    QString target;
    QString link;
    if (entry->MenuIndex == 0) {
      source = target = entry->Pages;
      link = QStringLiteral("A");
    } else if (entry->MenuIndex >= 1 && entry->MenuIndex <= 4) {
      link = QString(QChar(u'A' + entry->MenuIndex - 1));
      source = link + QStringLiteral("---");
      target = entry->page + QStringLiteral("---");
    } else {
      source = target = entry->page + QStringLiteral("---");
      link = entry->page;
    }
    core::TaxForm* next = core::gTaxForms().Item(entry->DialogForm + link);
    if (!next) return;
    for (int i = 0; i < 4 && i < source.size() && i < target.size(); ++i) {
      const QString s(source[i]);
      const QString t(target[i]);
      if (s == QLatin1String("-")) continue;
      for (const QString& table : kTables) saveRow(t, table, ReadStoredRow(s, table, next->DBField), entry->DBField);
      core::setCachedUebergabe(entry->DBField, t, core::fnEnDeCr(ReadStoredRow(s, QStringLiteral("UEBERGABE"), next->DBField)));
      if (next->DialogForm.isEmpty()) emptyPage(next->DBField, s);
    }
    entry = next;
  }
}

std::vector<FormListRow> DeleteTickedForms(const std::vector<FormListRow>& rows) {
  for (const FormListRow& row : rows)
    if (row.ticked) ClearFormData(row.key);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (it->ticked) ShiftDialogChain(it->key);
  AddFederalForms(0);
  return FillFormList();
}

void ShowDeleteForm(QWidget* parent) {
  if (returnContext().gOpenReturnId.isEmpty()) return;
  frmDeleteForm dialog(parent);
  dialog.exec();
}

}  // namespace clients
