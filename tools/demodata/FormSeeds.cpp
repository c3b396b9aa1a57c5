/*
 * Reads the form seeds from JSON and checks them against the catalogue of pages. Loading tests
 * only the shape of a file and throws SeedError; checking needs a filled catalogue and value
 * arrays, and returns the first fault as text. The two are separate calls, so loaded seeds may
 * still name unknown pages or fields until checkFormSeeds has passed them.
 */
#include "tools/demodata/FormSeeds.h"

#include "core/Currency.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace demodata {
namespace {

// Throws in every case, so the readers below can go on after a failed test without a return of
// their own.
[[noreturn]] void fail(const QString& file, const QString& why) {
  throw SeedError(QStringLiteral("%1: %2").arg(file, why).toStdString());
}

PageSeed readPage(const QString& file, const QString& page, const QJsonValue& fields) {
  if (!fields.isObject()) fail(file, QStringLiteral("page %1: holds no object of fields").arg(page));
  PageSeed seed{page, {}};
  const QJsonObject object = fields.toObject();
  // QJsonObject iterates by sorted key, so the values come out in key order, whatever their order
  // in the file.
  for (auto it = object.begin(); it != object.end(); ++it) {
    // A bare JSON number is refused too: 36400.00 has to be written "36400.00", which keeps its
    // decimals as typed.
    if (!it.value().isString())
      fail(file, QStringLiteral("page %1: field %2: values are written as text").arg(page, it.key()));
    seed.values.emplace_back(it.key(), it.value().toString());
  }
  return seed;
}

FormSeed readFormSeed(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fail(path, QStringLiteral("cannot be read"));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) fail(path, error.errorString());
  if (!document.isObject()) fail(path, QStringLiteral("holds no object"));
  const QJsonObject object = document.object();
  // A missing key yields an undefined value, which is no string, so absent and wrongly typed
  // entries fail alike.
  if (!object.value(QLatin1String("form")).isString()) fail(path, QStringLiteral("names no form"));
  if (!object.value(QLatin1String("pages")).isObject()) fail(path, QStringLiteral("holds no object of pages"));
  FormSeed seed{path, object.value(QLatin1String("form")).toString(), {}};
  const QJsonObject pages = object.value(QLatin1String("pages")).toObject();
  for (auto it = pages.begin(); it != pages.end(); ++it) seed.pages.push_back(readPage(path, it.key(), it.value()));
  return seed;
}

// The catalogue entry of the page, or why there is none.
struct PageEntry {
  // Null exactly when fault holds the reason.
  const core::TaxForm* entry = nullptr;
  QString fault;
};

PageEntry pageEntry(const QString& form, const QString& page) {
  static const QRegularExpression formKey(QStringLiteral("^[A-Z0-9]{3} [A-Z0-9]{2}$"));
  // The pattern fixes the positions the next lines cut at: "GHS GH" gives the group "GHS " with
  // its blank and the code "GH".
  if (!formKey.match(form).hasMatch()) return {nullptr, QStringLiteral("form \"%1\" is no form key").arg(form)};
  const QString code = form.mid(4, 2);
  // The length is tested first, so that at(2) exists. For the code GH, "GHB" passes, while "GHE"
  // and "EAB" do not.
  if (page.size() != 3 || !page.startsWith(code) || page.at(2) < QLatin1Char('A') || page.at(2) > QLatin1Char('D'))
    return {nullptr, QStringLiteral("page %1: is no page of the form %2").arg(page, code)};
  const core::TaxForm* entry = core::gTaxForms().Item(core::taxFormKey(form.left(4), code, page.right(1)));
  if (entry == nullptr) return {nullptr, QStringLiteral("page %1: is no page of the return").arg(page)};
  return {entry, {}};
}

// Why the value cannot be stored in the field, or nothing.
std::optional<QString> valueFault(const core::TaxForm& entry, bool mainForm, int row, const QString& key,
                                  const QString& value) {
  static const QRegularExpression fieldKey(QStringLiteral("^([ANRD])(\\d{3})$"));
  const QRegularExpressionMatch match = fieldKey.match(key);
  if (!match.hasMatch()) return QStringLiteral("is no field key (A, N, R or D and three digits)");
  const QChar kind = match.captured(1).at(0);
  const int index = match.captured(2).toInt();
  const core::ValueArrays& arrays = core::valueArrays(mainForm);
  // The letter picks the page's count, the array to store in and the word for the message
  // together. The last branch can only be D, since the pattern admits no other letter.
  const auto [count, array, what] = kind == QLatin1Char('A')   ? std::tuple{entry.AnzVA, &arrays.VA, "texts"}
                                    : kind == QLatin1Char('N') ? std::tuple{entry.AnzVN, &arrays.VN, "amounts"}
                                    : kind == QLatin1Char('R') ? std::tuple{entry.AnzVR, &arrays.VR, "computed values"}
                                                               : std::tuple{entry.AnzVD, &arrays.VD, "hidden values"};
  // The count itself is a valid index: with a count of 30, N030 passes and N031 fails. The array's
  // own bounds are tested as well, as the count comes from the catalogue.
  if (index > count || !array->contains(row, index))
    return QStringLiteral("lies beyond the page's %1 (0 to %2)").arg(QLatin1String(what)).arg(count);
  if (kind == QLatin1Char('N') || kind == QLatin1Char('R')) {
    // An empty amount is accepted without parsing.
    if (!value.isEmpty() && !core::Currency::parse(value))
      return QStringLiteral("\"%1\" is no amount (digits, \".\" as decimal point)").arg(value);
    return std::nullopt;
  }
  // Only texts and hidden values get this far; encode names the character that has no place in
  // Windows-1252 for the message.
  QChar unmappable;
  if (!platform::win1252::encode(value, &unmappable))
    return QStringLiteral("\"%1\" holds %2, which the stored pages cannot carry").arg(value, QString(unmappable));
  // Inside a value the separator could not be told from the end of the field.
  if (value.contains(core::valueStore().gFieldSep))
    return QStringLiteral("\"%1\" holds the stored pages' field separator").arg(value);
  return std::nullopt;
}

}  // namespace

std::vector<FormSeed> loadFormSeeds(const QString& folder) {
  std::vector<FormSeed> seeds;
  // Sorted by name, so that the order of the seeds does not depend on the file system. A missing
  // or empty folder gives no seeds and no error.
  for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
    seeds.push_back(readFormSeed(file.filePath()));
  return seeds;
}

std::optional<QString> checkFormSeeds(const std::vector<FormSeed>& seeds) {
  for (const FormSeed& seed : seeds) {
    // A form key that is too short gives an empty code here and counts as no main form; pageEntry
    // then refuses it before the flag is used.
    const bool mainForm = seed.form.mid(4, 2) == QLatin1String("GH");
    for (const PageSeed& page : seed.pages) {
      const PageEntry found = pageEntry(seed.form, page.page);
      if (!found.entry) return QStringLiteral("%1: %2").arg(seed.file, found.fault);
      // pageEntry has proved the page to be three characters ending in A to D, so the row is 0 to
      // 3: "GHB" gives 1.
      const int row = page.page.at(2).unicode() - 'A';
      // valueFault knows only the field, so the file, page and key are put before its reason here.
      for (const auto& [key, value] : page.values)
        if (const auto fault = valueFault(*found.entry, mainForm, row, key, value))
          return QStringLiteral("%1: page %2: field %3: %4").arg(seed.file, page.page, key, *fault);
    }
  }
  return std::nullopt;
}

}  // namespace demodata
