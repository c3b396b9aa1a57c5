/*
 * Turns a page key such as "GHB" into the digit text of its page code. One table, built on first
 * use and constant afterwards, serves both the lookup test and the text builder, so the two cannot
 * disagree about a page. The layer method joins the key from the open form's name and page and
 * takes the year and barcode version from the project.
 */
#include "canton/zh/ZhFormNumbers.h"

#include "canton/zh/ZhCantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"

#include <QHash>

#include <initializer_list>
#include <optional>

namespace canton::zh {
namespace {

struct FormNumber {
  QString number;
  std::optional<int> page;  // fixed page number; none: the page's own
};

const QHash<QString, FormNumber>& formNumbers() {
  static const QHash<QString, FormNumber> table = [] {
    QHash<QString, FormNumber> numbers;
    const auto add = [&](const char* number, std::initializer_list<const char*> keys, std::optional<int> page = std::nullopt) {
      for (const char* key : keys) numbers.insert(QLatin1String(key), {QLatin1String(number), page});
    };
    add("500", {"GHA", "GHB", "GHC", "GHD"});
    add("510", {"VJA", "VJB", "VJC", "VJD"});
    add("431", {"D2A", "D2B", "D2C"});
    // "DAA" shares 431 with the D2 pages but keeps page 01 even when a caller passes 2 or more.
    add("431", {"DAA"}, 1);
    add("434", {"D3A", "D3B", "D3C"});
    add("434", {"DXA"}, 1);
    add("530", {"AIA", "AIB"});
    add("531", {"AEA"});
    add("551", {"BEA"});
    add("590", {"BJA", "BJB"});
    add("560", {"EAA", "EAB"});
    add("555", {"EJA"});
    add("535", {"HJA"});
    add("570", {"NAA"});
    add("520", {"SAA", "SAB", "SAC", "SAD"});
    add("012", {"BLA"});
    add("090", {"BCA"});
    return numbers;
  }();
  return table;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

bool ZhNumberedPage(const QString& pageKey) { return formNumbers().contains(pageKey); }

QString ZhFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& pageKey, int yearShort,
                     const QString& barcodeVer) {
  // The length test must come first, because at(7) needs an eighth character.
  if (pictureName.size() < 8 || pictureName.at(7) != QLatin1Char('1')) return {};
  const auto found = formNumbers().constFind(pageKey);
  if (found == formNumbers().constEnd()) return {};
  int page = pageNumber;
  // A fixed page wins over both other rules. Otherwise "GHC" with 1 gives 3 and with 2 stays 2;
  // at(2) is in range because every key in the table has three characters.
  if (found->page) page = *found->page;
  else if (pageNumber == 1) page = pageKey.at(2).toUpper().unicode() - 'A' + 1;
  // For "GHB", page number 1, yearShort 16 and version "1" the result is "5006152602711".
  return found->number + QLatin1Char('6') + twoDigits(yearShort - 1) + QStringLiteral("26") + twoDigits(page) +
         QStringLiteral("71") + barcodeVer;
}

QString ZhCantonLayer::BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString&) {
  const core::TaxForm& form = core::gTaxForm();
  const core::Projekt& projekt = core::gProjekt();
  return ZhFormNummer(pictureName, pageNumber, form.Name + form.page, projekt.YearShort(), projekt.BarcodeVer);
}

}  // namespace canton::zh
