/*
 * Appends two RTF paragraphs to a report's header: a captioned number from the master data, then
 * the client's address. The one-line variants differ in captions and keys and end in the overload
 * that takes one caption and one key. Text is added to what the header already holds, so a second
 * call prints the lines again.
 */
#include "canton/common/ScheduleHeader.h"

#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/LetterAddress.h"

namespace canton {
namespace {

// A field the master data lack gives an empty text, so its caption is still printed, with nothing
// after it.
QString masterValue(const QString& key) { return core::gFelder().Contains(key) ? core::feldText(key) : QString(); }

QString registerNumber() { return masterValue(QStringLiteral("RegisterNr")); }

}  // namespace

void AufstellungKopfzeile(core::ReportTexts& report) {
  QString address = core::Adr1();
  // The second and fourth parts are dropped together with their comma when blank: "A", "", "C", ""
  // gives "A, C".
  if (!core::Adr2().trimmed().isEmpty()) address += QStringLiteral(", ") + core::Adr2();
  address += QStringLiteral(", ") + core::Adr3();
  if (!core::Adr4().trimmed().isEmpty()) address += QStringLiteral(", ") + core::Adr4();
  report.header += QStringLiteral("{\\par }Reg.-Nr.: ") + registerNumber();
  report.header += QStringLiteral("{\\par }") + address;
}

void AufstellungKopfzeileEinzeilig(core::ReportTexts& report) {
  AufstellungKopfzeileEinzeilig(report, QStringLiteral("Reg.-Nr.: "), QStringLiteral("RegisterNr"));
}

void AufstellungKopfzeileEinzeilig(core::ReportTexts& report, const QString& numberCaption, const QString& numberKey) {
  report.header += QStringLiteral("{\\par }") + numberCaption + masterValue(numberKey);
  report.header += QStringLiteral("{\\par }") + core::AdrOneLine();
}

void AufstellungKopfzeileEinzeilig(core::ReportTexts& report, const QString& firstCaption, const QString& firstKey,
                                   const QString& secondCaption, const QString& secondKey) {
  // The first number is folded into the caption of the second: "Nr. ", 12, " Id. " and 34 print as
  // "Nr. 12 Id. 34".
  AufstellungKopfzeileEinzeilig(report, firstCaption + masterValue(firstKey) + secondCaption, secondKey);
}

void AufstellungKopfzeilePersId(core::ReportTexts& report) {
  AufstellungKopfzeileEinzeilig(report, QStringLiteral("PersID: "), QStringLiteral("PID"));
}

void AufstellungKopfzeilePidNr(core::ReportTexts& report) {
  AufstellungKopfzeileEinzeilig(report, QStringLiteral("PID-Nr.: "), QStringLiteral("PID"));
}

}  // namespace canton
