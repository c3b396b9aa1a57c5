/*
 * Builds the number that identifies a Lucerne form page in its barcode, from the page key, the
 * year and the page. An empty text means that the page carries no number, and the test for
 * numbered pages relies on the same lookup.
 */
#include "canton/lu/LuFormNumbers.h"

#include "canton/lu/LuCantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"

#include <QHash>

namespace canton::lu {
namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The form code of a page key; the sheet series of the tax allocation is looked up by group.
QString formCode(const QString& pageKey, const QString& group) {
  // Filled once, on the first call. A key that isn't listed yields an empty text, which the
  // callers take as no number.
  static const QHash<QString, QString> kCodes = [] {
    QHash<QString, QString> codes;
    const auto add = [&](const char* code, std::initializer_list<const char*> keys) {
      for (const char* key : keys) codes.insert(QLatin1String(key), QLatin1String(code));
    };
    add("019", {"GHA", "GHB", "GHC", "GHD"});
    add("016", {"VJA", "VJB", "VJC", "VJD"});
    add("017", {"KGA", "KGB", "KGC", "KGD"});
    add("510", {"KLA", "KLB", "KLC", "KLD"});
    add("651", {"BLA", "BLB"});
    add("322", {"AAA"});
    add("700", {"ABA", "ABB"});
    add("540", {"DVA"});
    add("431", {"D2A", "D2B"});
    add("515", {"B6A"});
    add("090", {"BCA", "B1A"});
    add("434", {"D3A", "D3B"});
    return codes;
  }();
  // This key depends on the group and is not in the table. An empty group gives 801, so the page
  // counts as numbered.
  if (pageKey == QLatin1String("ASA")) return group.trimmed() == QLatin1String("S00") ? QStringLiteral("800") : QStringLiteral("801");
  return kCodes.value(pageKey);
}

}  // namespace

bool LuNumberedPage(const QString& pageKey) { return !formCode(pageKey, QString()).isEmpty(); }

QString LuFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& scheduleCode,
                     const QString& pageKey, const QString& group, int yearShort) {
  // Only pictures with a 1 as eighth character get a number; the length is tested first so that
  // the access stays in range.
  if (pictureName.size() < 8 || pictureName.at(7) != QLatin1Char('1')) return {};
  QString code;
  int page = pageNumber;
  if (scheduleCode.isEmpty()) {
    // The keys with a code all have three letters, which reading the third one below depends on.
    code = formCode(pageKey, group);
    if (code.isEmpty()) return {};
    // A form page carries its own page letter's place, whatever page number it is given.
    page = pageKey.at(2).toUpper().unicode() - 'A' + 1;
  } else {
    // A schedule has one code for all its sheets and keeps the page number passed in.
    code = QStringLiteral("491");
  }
  // Key GHB with year 24 gives 019, 6, 23, 12, 02 and 711, together 0196231202711.
  return code + QLatin1Char('6') + twoDigits(yearShort - 1) + QStringLiteral("12") + twoDigits(page) + QStringLiteral("711");
}

QString LuCantonLayer::BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& text) {
  const core::TaxForm& form = core::gTaxForm();
  return LuFormNummer(pictureName, pageNumber, text.trimmed(), form.Name + form.page, form.DBField,
                      core::gProjekt().YearShort());
}

}  // namespace canton::lu
