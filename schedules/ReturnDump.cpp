/*
 * Builds one text from three sections: form pages, schedules and master data. For the forms it
 * walks the catalogue, skips pages whose ZUSTAND is blank or unreadable, and calls LesenDB once
 * when a new form begins, before pageLines reads that form's values from the shared arrays.
 * Schedules and master data are taken from the collections in memory.
 */
#include "schedules/ReturnDump.h"

#include "clients/MasterValues.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/LesenDB.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"

#include <QSet>

namespace schedules {
namespace {

const QString kEol = QStringLiteral("\r\n");
const QChar kPart(0xA6);

// Columns that only the input windows use, left out of the dump.
const QSet<QString>& skippedColumns() {
  // Column names are lower-cased before the lookup, so a new entry must be in lower case to take
  // effect.
  static const QSet<QString> columns = {
      QStringLiteral("whingabe"),    QStringLiteral("daeingabe"),   QStringLiteral("useingabe"),
      QStringLiteral("sveingabe"),   QStringLiteral("colachanged"), QStringLiteral("colbchanged"),
      QStringLiteral("coldchanged"), QStringLiteral("colkchanged"), QStringLiteral("collchanged"),
      QStringLiteral("colmchanged"), QStringLiteral("coluchanged"), QStringLiteral("colvchanged"),
      QStringLiteral("colwchanged"), QStringLiteral("gui"),         QStringLiteral("pflegeabz"),
      QStringLiteral("mietabz"),     QStringLiteral("lehrlingst"),  QStringLiteral("lehrlingeg"),
      QStringLiteral("rollstuhlst"), QStringLiteral("rollstuhleg"), QStringLiteral("vollwaisest"),
      QStringLiteral("vollwaiseeg")};
  return columns;
}

void pageLines(QString& out, const core::ValueArrays& arrays, int page) {
  const std::pair<QChar, const core::ValueArray*> kinds[] = {
      {QLatin1Char('A'), &arrays.VA}, {QLatin1Char('N'), &arrays.VN}, {QLatin1Char('R'), &arrays.VR},
      {QLatin1Char('D'), &arrays.VD}};
  for (const auto& [kind, array] : kinds) {
    // A page absent from one kind is passed over, and the other kinds still follow.
    if (!array->contains(page, 0)) continue;
    const auto row = array->row(page);
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (row[i].trimmed().isEmpty()) continue;
      // The value is filled in last, so a "%1" inside it is not taken for a placeholder. Value 500
      // at index 12 of page 0 in VN gives "<WB>N;12;0;500;<WE>".
      out += QStringLiteral("<WB>%1;%2;%3;%4;<WE>").arg(kind).arg(i).arg(page).arg(row[i]) + kEol;
    }
  }
}

}  // namespace

QString ReturnDump() {
  QString out;
  core::TaxForms& catalogue = core::gTaxForms();
  QString openForm;
  for (int i = 1; i < catalogue.Count(); ++i) {  // every entry but the last
    const core::TaxForm& entry = catalogue.Item(i);
    if (entry.key.size() < 7) continue;
    const QString letter = entry.key.mid(6, 1);
    const auto state = core::ReadRecForm(letter, entry.DBField, QStringLiteral("ZUSTAND"));
    if (!state.ok() || state.value().trimmed().isEmpty()) continue;
    const QString form = entry.key.left(6);
    // Only neighbouring entries share a block, so a form's pages must follow one another in the
    // catalogue or its block is opened again.
    if (form.compare(openForm, Qt::CaseInsensitive) != 0) {
      if (!openForm.isEmpty()) out += QStringLiteral("<FE>") + kEol;
      out += QStringLiteral("<FB>%1;%2;<FD>").arg(entry.DBField, entry.Pages) + kEol;
      core::LesenDB(form, entry.Pages);
      openForm = form;
    }
    // Page letter A is page 0, C is page 2.
    pageLines(out, core::valueArrays(entry.IsGH), letter.at(0).unicode() - u'A');
  }
  // The loop closes a block only when the next form begins, so the last one is closed here.
  if (!openForm.isEmpty()) out += QStringLiteral("<FE>") + kEol;

  const Aufstellungen& schedules = scheduleState().gAufstellungen;
  for (int i = 1; i <= schedules.Count(); ++i) {
    const Aufstellung& a = schedules.Item(i);
    const int contentCount = a.Inhalt.section(kPart, 0, 0).trimmed().toInt();
    if (contentCount <= 0) continue;
    const int defined = a.Data.section(kPart, 0, 0).trimmed().toInt();
    // The second field is "1" when the contents count exceeds the count in Data: 5 in Data and 8
    // in the contents give "1", 8 and 8 give "0".
    out += QStringLiteral("<AB>%1;%2;%3;%4;<AD>")
               .arg(a.key, defined < contentCount ? QStringLiteral("1") : QStringLiteral("0"),
                    a.Data.section(kPart, 1, 1), a.Inhalt.section(kPart, 0, 0)) +
           kEol;
    // The tabs are replaced in a copy; the schedule itself keeps its contents.
    out += QStringLiteral("<WB>%1;%2;%3;<WE>")
               .arg(QString(a.Inhalt).replace(QLatin1Char('\t'), QChar(0xFF)),
                    a.Changed ? QStringLiteral("True") : QStringLiteral("False"), a.Status) +
           kEol;
    out += QStringLiteral("<AE>") + kEol;
  }

  out += QStringLiteral("<SB>Stammdaten;<SD>") + kEol;
  const core::Felder& felder = core::gFelder();
  for (int i = 1; i <= felder.Count(); ++i) {
    const core::Feld& feld = felder.Item(i);
    if (skippedColumns().contains(feld.key.toLower())) continue;
    out += QStringLiteral("<WB>%1;%2;<WE>").arg(feld.key, clients::master::valueText(feld.Wert)) + kEol;
  }
  out += QStringLiteral("<SE>") + kEol;
  return out;
}

}  // namespace schedules
