/*
 * Fills the header cells that several Basel-Stadt forms share from the taxpayer's master data,
 * writing straight into a page's text values.
 */
#include "canton/bs/BsSheet.h"

namespace canton::bs {

void KopfNameGJahr(BsSheet& sheet, int nameField, int beginField, int endField, int page) {
  QString name = sheet.master("NameSt");
  if (const QString first = sheet.master("VornameSt"); !first.trimmed().isEmpty()) name += QLatin1Char(' ') + first;
  sheet.a(page, nameField) = name;
  if (beginField != -1) sheet.a(page, beginField) = sheet.master("BeginnGJahr");
  if (endField != -1) sheet.a(page, endField) = sheet.master("EndeGJahr");
}

void KopfRegisterPID(BsSheet& sheet, int registerField, int pidField, int flagIndex, int page) {
  if (!sheet.on(page, flagIndex)) return;
  const QString number = sheet.master("RegisterNr");
  const qsizetype slash = number.indexOf(QLatin1Char('/'));
  // Only the first slash splits: "12/345/6" gives "345/6", and a number without one is taken
  // whole.
  sheet.a(page, registerField) = slash >= 0 ? number.mid(slash + 1) : number;
  sheet.a(page, pidField) = sheet.master("PID");
}

}  // namespace canton::bs
