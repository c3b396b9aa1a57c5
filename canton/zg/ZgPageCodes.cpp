// The Code 128 content of the Zug pages: the form number of the page drawn or of the page a
// schedule sheet names, the case number, or the number made from the PID.
#include "canton/zg/ZgBarcode.h"

#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Variant.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"

#include <QHash>

namespace canton::zg {
namespace {

// Pads but never shortens: 7 gives "07", while 123 keeps its three digits.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// How the page part of a drawn page is found.
enum class PagePart { Number, First, FieldKey, SheetNo };

// The leading digits of a form number together with the rule that supplies its page part.
struct DrawnPage {
  const char* type;
  PagePart part;
};

// Keyed by form name plus page letter. The table also answers ZgNumberedPage(), so adding or
// removing an entry changes which pages count as numbered as well as what is printed.
const QHash<QString, DrawnPage>& drawnPages() {
  static const QHash<QString, DrawnPage> table = {
      {"GHA", {"300", PagePart::Number}}, {"GHB", {"300", PagePart::Number}}, {"GHC", {"300", PagePart::Number}},
      {"GHD", {"300", PagePart::Number}}, {"VJA", {"310", PagePart::Number}}, {"VJB", {"310", PagePart::Number}},
      {"VJC", {"310", PagePart::Number}}, {"VJD", {"310", PagePart::Number}}, {"BLA", {"320", PagePart::First}},
      {"BLB", {"320", PagePart::First}},  {"WJA", {"330", PagePart::First}},  {"WJC", {"340", PagePart::First}},
      {"WJD", {"350", PagePart::First}},  {"BLC", {"360", PagePart::First}},  {"BLD", {"370", PagePart::First}},
      {"ABA", {"370", PagePart::FieldKey}}, {"BCA", {"309", PagePart::Number}}, {"B1A", {"309", PagePart::SheetNo}},
  };
  return table;
}

// Used when a page is given by its text instead of being the one drawn. The GH pages carry 110
// here but 300 in drawnPages(), so the two tables can't be merged. A code without an entry yields
// empty content.
const QHash<QString, const char*>& namedPages() {
  static const QHash<QString, const char*> table = {
      {"GHA", "110"}, {"GHB", "110"}, {"GHC", "110"}, {"GHD", "110"}, {"VJA", "310"}, {"VJB", "310"},
      {"VJC", "310"}, {"VJD", "310"}, {"BLA", "320"}, {"BLB", "320"}, {"BLD", "370"}, {"WJA", "330"},
      {"WJC", "340"}, {"WJD", "350"},
  };
  return table;
}

// The page number as given, 1 meaning the place of the page letter in the alphabet.
int pageOf(const QString& code, int pageNumber) {
  // GHC with number 1 gives 3, because C is the third letter, while GHC with number 2 stays 2. A
  // code of fewer than three characters has no page letter and keeps the number.
  if (pageNumber != 1) return pageNumber;
  return code.size() < 3 ? pageNumber : code.at(2).toUpper().unicode() - 'A' + 1;
}

// Joins type, return kind, the two-digit year before the project's, a fixed part, page and a fixed
// ending into 13 digits. Type 300, kind 6, short year 25 and page 2 give 3006242502032.
QString formNumber(const QString& type, int page) {
  const QString kind = core::IsUJReturn() ? QStringLiteral("1") : QStringLiteral("6");
  return type + kind + twoDigits(core::gProjekt().YearShort() - 1) + QStringLiteral("25") + twoDigits(page) +
         QStringLiteral("032");
}

// A page text takes precedence over the open form, and only its first three characters count.
// Without one, the open form's name and page select the entry, and its rule the page number.
QString formContent(int pageNumber, const QString& pageText) {
  if (!pageText.isEmpty()) {
    const QString code = pageText.left(3);
    const char* type = namedPages().value(code, nullptr);
    return type ? formNumber(QLatin1String(type), pageOf(code, pageNumber)) : QString();
  }
  const core::TaxForm& form = core::gTaxForm();
  const QString code = form.Name + form.page;
  const auto found = drawnPages().constFind(code);
  if (found == drawnPages().cend()) return {};
  int page = 1;
  switch (found->part) {
    case PagePart::Number:
      page = pageOf(code, pageNumber);
      break;
    case PagePart::First:
      page = 1;
      break;
    case PagePart::FieldKey:
      // The last character of the current field key counts from 0: a key ending in 2 means page 3.
      // An empty key, or one that doesn't end in a digit, gives page 1.
      page = (form.curDBField.isEmpty() ? 0 : form.curDBField.right(1).toInt()) + 1;
      break;
    case PagePart::SheetNo:
      page = forms::printRun().gSheetNo;
      break;
  }
  return formNumber(QLatin1String(found->type), page);
}

QString caseNumber() {
  core::Felder& felder = core::gFelder();
  const QString name = QStringLiteral("LaufNr");
  if (!felder.Contains(name)) return {};
  // Asking for the number also changes the project's fields: a blank LaufNr is set to "1" here. A
  // project without that field gets empty content and no field is added.
  if (core::feldTextIn(felder, name).trimmed().isEmpty()) felder.Item(name).Wert = core::Variant(QStringLiteral("1"));
  return core::feldTextIn(felder, name);
}

// Always 17 characters for a four-digit year: "123-45" in project year 2025 becomes 000012345,
// 2024 and 0000. A missing PID gives nine zeros in front.
QString pidNumber() {
  const QString pid = core::gFelder().Contains(QStringLiteral("PID")) ? core::feldText(QStringLiteral("PID")) : QString();
  return QString(pid).remove(QLatin1Char('-')).left(9).rightJustified(9, QLatin1Char('0')) +
         QString::number(core::gProjekt().Year() - 1) + QStringLiteral("0000");
}

}  // namespace

bool ZgNumberedPage(const QString& pageCode) { return drawnPages().contains(pageCode); }

QString BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& pageText) {
  // The eighth character of the picture name selects the kind of content. A shorter name or
  // another character leaves it empty.
  const QChar kind = pictureName.size() > 7 ? pictureName.at(7) : QChar();
  QString content;
  if (kind == QLatin1Char('1')) content = formContent(pageNumber, pageText);
  else if (kind == QLatin1Char('2')) content = caseNumber();
  else if (kind == QLatin1Char('3')) content = pidNumber();
  // Stored even when empty, so the content of a previously drawn code doesn't remain in the shared
  // page globals.
  forms::pageGlobals().gCode128Content = content;
  return content;
}

}  // namespace canton::zg
