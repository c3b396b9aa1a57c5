#include "clients/FormFieldValues.h"

#include "clients/Kunde.h"
#include "clients/StammdatenJurChecks.h"
#include "core/Error.h"
#include "core/HandOver.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"

#include <array>

namespace clients {
namespace {

const QChar kPart(0xA6);  // "¦"

struct FieldRef {
  QChar kind;
  int index = -1;
  int page = -1;
};

std::optional<FieldRef> parseRef(const QString& reference) {
  const QString r = reference.trimmed();
  if (r.size() < 6) return std::nullopt;
  bool indexOk = false;
  const int index = r.mid(1, 3).toInt(&indexOk);
  if (!indexOk || !r.at(5).isDigit()) return std::nullopt;
  return FieldRef{r.at(0).toUpper(), index, r.at(5).digitValue()};
}

QString arrayValue(bool mainForm, const FieldRef& ref) {
  core::ValueArrays& arrays = core::valueArrays(mainForm);
  core::ValueArray* array = nullptr;
  switch (ref.kind.unicode()) {
    case 'N': array = &arrays.VN; break;
    case 'R': array = &arrays.VR; break;
    case 'D': array = &arrays.VD; break;
    case 'A': array = &arrays.VA; break;
    default: return {};
  }
  return array->contains(ref.page, ref.index) ? (*array)(ref.page, ref.index) : QString();
}

double numberOf(const QString& text) { return text.trimmed().toDouble(); }

// The value of one page of the canton's securities pages: page code, record, field.
struct PodRef {
  const char* page;
  int record;
  int field;
};

QString pod(const PodRef& r) { return core::POD(QLatin1String(r.page), static_cast<std::int16_t>(r.record), static_cast<std::int16_t>(r.field)); }

bool in(const QString& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == QLatin1String(c)) return true;
  return false;
}

// column 0: fields 1 and 2, column 1: field 3, column 2: field 4.
QString wertschriften(int column, int field) {
  const QString k = gKunde().Kanton;
  auto one = [&](const char* page, int record, std::array<int, 3> fields = {0, 0, 0}) {
    const int f = fields[column] != 0 ? fields[column] : field;
    return pod({page, record, f});
  };
  auto sum = [&](const char* first, const char* second) {
    if (column == 0) return core::FnAdd({pod({first, 0, field}), pod({second, 0, field})});
    if (column == 1) return pod({first, 0, field});
    return pod({second, 0, 3});
  };
  if (k == QLatin1String("GE")) return {};
  if (k == QLatin1String("AG")) return sum("D1A", "USA");
  if (k == QLatin1String("NE")) return sum("D1V", "USL");
  if (in(k, {"BL", "VS"})) return one("D1L", 1);
  if (k == QLatin1String("BS")) return one("D10", 0);
  if (k == QLatin1String("FR")) return one("D1K", 1);
  if (in(k, {"NW", "OW"})) return one("D1K", 0);
  if (k == QLatin1String("GR")) return one("DUL", 0, {0, 13, 14});
  if (k == QLatin1String("LU")) return one("D4L", 0);
  if (in(k, {"SG", "SO"})) return one("D1L", 0);
  if (in(k, {"TG", "ZG", "ZH"})) return one("D1A", 0);
  if (in(k, {"SH", "SZ"})) return one("D1V", 0);
  return sum("D1L", "USL");
}

}  // namespace

QString GetFormFieldValue(const QString& formCode, const QString& reference) {
  if (reference.isEmpty()) return {};
  if (formCode == QLatin1String("GHS") || formCode == QLatin1String("GKS")) {
    const auto ref = parseRef(reference);
    return ref ? arrayValue(formCode == QLatin1String("GHS"), *ref) : QString();
  }
  return core::POD(formCode, static_cast<std::int16_t>(reference.section(kPart, 0, 0).trimmed().toInt()),
                   static_cast<std::int16_t>(reference.section(kPart, 1, 1).trimmed().toInt()));
}

int GetGHSign(const QString& reference) {
  if (reference.isEmpty() || !reference.startsWith(QLatin1Char('A'))) return 0;
  const auto ref = parseRef(reference);
  if (!ref) return 1;
  return arrayValue(true, *ref) == QLatin1String("-") ? -1 : 1;
}

QString WertAusdruckBerechnen(const QString& expression) {
  const QString formCode = expression.section(kPart, 0, 0);
  const QString rest = expression.mid(4);
  double total = 0;
  if (rest.contains(QLatin1Char('+')) || rest.contains(QLatin1Char('-')) || rest.contains(QLatin1Char('#'))) {
    const QStringList items = rest.split(QLatin1Char('#'));
    // The first item: references joined by signs.
    QString chain = items.front();
    double sign = 1;
    QString current;
    auto flush = [&] {
      if (!current.trimmed().isEmpty()) total += sign * numberOf(GetFormFieldValue(formCode, current));
      current.clear();
    };
    for (const QChar c : chain) {
      if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
        flush();
        sign = c == QLatin1Char('+') ? 1 : -1;
      } else {
        current += c;
      }
    }
    flush();
    for (qsizetype i = 1; i < items.size(); ++i) {
      const QString& item = items.at(i);
      total += numberOf(GetFormFieldValue(item.section(kPart, 0, 0), item.mid(4)));
    }
  } else if (rest.contains(QLatin1Char('*'))) {
    total = numberOf(GetFormFieldValue(formCode, rest.section(QLatin1Char('*'), 0, 0)));
    if (total > 0) total *= GetGHSign(rest.section(QLatin1Char('*'), 1, 1));
  } else {
    total = numberOf(GetFormFieldValue(formCode, rest));
  }
  return core::RmNull(total);
}

void HilfsFlagsVorbelegen() {
  core::ValueArray& hidden = core::VD();
  for (const int index : {0, 1})
    if (hidden.contains(0, index) && hidden(0, index).isEmpty()) hidden(0, index) = QStringLiteral("1");
}

bool PruefzifferLuhn9(const QString& text) {
  if (text.isEmpty()) return true;
  if (text.size() > 9) return false;
  try {
    return ZPVNummerPruefen(text);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 0,
                                  QString());
    return false;
  }
}

QString WertschriftenWert1() { return wertschriften(0, 1); }
QString WertschriftenWert2() { return wertschriften(0, 2); }
QString WertschriftenWert3() { return wertschriften(1, 3); }
QString WertschriftenWert4() { return wertschriften(2, 4); }

QString WHVWert() {
  const QString k = core::gProjekt().Kanton();
  if (k == QLatin1String("BE")) {
    const auto amount = core::Currency::parse(pod({"F3L", 0, 11}).trimmed());
    return amount ? core::formatPattern(*amount, u"#,##.00") : QString();
  }
  if (k == QLatin1String("TI")) return pod({"GHS", 0, 10});
  const struct {
    const char* kanton;
    int record, field;
  } rows[] = {{"AG", 0, 5}, {"AI", 1, 1}, {"AR", 0, 1}, {"BL", 2, 1}, {"BS", 1, 1}, {"FR", 0, 2}, {"GL", 1, 1},
              {"GR", 1, 25}, {"JU", 0, 1}, {"LU", 1, 1}, {"NE", 1, 6}, {"NW", 1, 1}, {"OW", 1, 1}, {"SG", 1, 1},
              {"SH", 1, 1}, {"TG", 1, 1}, {"UR", 1, 1}, {"SO", 0, 4}, {"SZ", 0, 1}, {"VD", 0, 1}, {"VS", 1, 6},
              {"ZG", 0, 7}, {"ZH", 1, 8}};
  for (const auto& row : rows)
    if (k == QLatin1String(row.kanton)) return pod({"WHV", row.record, row.field});
  return {};
}

int FristdatumKanton(const QString&) { return 0; }

}  // namespace clients
