/*
 * Looks up a page code in one constant table, which supplies the page-dependent parts of the
 * barcode number and also decides whether a page has a number at all. The layer's entry point
 * joins the page code from the open form and takes the year from the project; the assembly itself
 * depends on its arguments alone.
 */
#include "canton/sz/SzFormNumbers.h"

#include "canton/sz/SzCantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"

#include <QHash>

namespace canton::sz {
namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

struct Numbered {
  QString formCode;
  QString suffix;
};

// Built on the first call and shared by both lookups, so they agree on the pages. Every key has
// three characters, which the page letter access in SzFormNummer relies on.
const QHash<QString, Numbered>& numberedPages() {
  static const QHash<QString, Numbered> table = [] {
    QHash<QString, Numbered> pages;
    const auto add = [&](const char* code, const char* suffix, std::initializer_list<const char*> keys) {
      for (const char* key : keys) pages.insert(QLatin1String(key), {QLatin1String(code), QLatin1String(suffix)});
    };
    add("019", "000", {"GHA", "GHB", "GHC", "GHD"});
    add("016", "000", {"VJA", "VJB", "VJC", "VJD"});
    add("102", "000", {"WJA", "WJB"});
    add("103", "000", {"WKA", "WKB"});
    add("200", "000", {"SKA", "SKB", "SJA", "SJB"});
    add("620", "000", {"KKA", "KKB", "KKC", "KKD"});
    add("538", "000", {"AAA", "AAB", "AKA"});
    add("621", "620", {"BUA", "BUB"});
    add("622", "621", {"BKA"});
    add("623", "620", {"MAA"});
    add("655", "650", {"BLA", "BLB"});
    add("650", "000", {"BSA"});
    add("700", "000", {"ABA", "ABB"});
    add("141", "000", {"SRA", "SRB"});
    return pages;
  }();
  return table;
}

}  // namespace

bool SzNumberedPage(const QString& pageCode) { return numberedPages().contains(pageCode); }

QString SzFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& pageCode, int yearShort) {
  // The length test must come first, as at(7) needs an eighth character.
  if (pictureName.size() < 8 || pictureName.at(7) != QLatin1Char('1')) return {};
  const auto found = numberedPages().constFind(pageCode);
  if (found == numberedPages().constEnd()) return {};
  // "GHB" with page number 1 gives 'B' - 'A' + 1 = 2; with yearShort 15 the whole number is
  // 0196141702711000.
  const int page = pageNumber == 1 ? pageCode.at(2).toUpper().unicode() - 'A' + 1 : pageNumber;
  return found->formCode + QLatin1Char('6') + twoDigits(yearShort - 1) + QStringLiteral("17") + twoDigits(page) +
         QStringLiteral("711") + found->suffix;
}

// The callers of this build leave the page code empty: the page is the one drawn or printed.
QString SzCantonLayer::BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString&) {
  const core::TaxForm& form = core::gTaxForm();
  return SzFormNummer(pictureName, pageNumber, form.Name + form.page, core::gProjekt().YearShort());
}

}  // namespace canton::sz
