/*
 * Keeps the print options and page settings of the list kinds as text values in the registry.
 * Reading and storing take the key from one function and the value names from one table, so what
 * one writes the other finds again. Page settings go another way: they are applied to the report
 * window's document and later taken back from a document as a single text.
 */
#include "office/ListOptions.h"

#include "core/ReadFromRegistry.h"
#include "printing/BerichtForm.h"
#include "printing/frmSeiteEinrichten.h"

namespace office {
namespace {

struct Names {
  const char* hoch;
  const char* leerzeile;
  const char* trennlinie;
  const char* schriftgrad;
};

// Kinds 5 and 7 share these names and differ by their key; kind 6 needs its own set because it
// lies under the same key as kind 7.
Names names(std::int16_t kind) {
  if (kind == 6) return {"CheckAusrKunde", "LeerzeileKunde", "TrennlinieKunde", "FontSizeKunde"};
  return {"CheckAusrFrist", "LeerzeileFrist", "TrennlinieFrist", "FontSizeFrist"};
}

// The number in front keeps kinds 6 and 7 apart under their common key, as in "6SeiteListe" and
// "7SeiteListe".
QString pageSettingName(std::int16_t kind) { return QString::number(kind) + QStringLiteral("SeiteListe"); }

QString defaultPageSettings(bool portrait) {
  return portrait ? QStringLiteral("9¦7¦0¦1440¦1440¦1440¦1440¦") : QStringLiteral("9¦7¦1¦1440¦1440¦1440¦1440¦");
}

void write(const QString& key, const char* name, const QString& value) {
  core::WriteRegValue(core::Hive::CurrentUser, key, QLatin1String(name), value);
}

}  // namespace

QString ListOptionsKey(std::int16_t kind, const QString& kanton) {
  if (kind != 5) return core::regKeys().gRegKeyRoot;
  return kanton.isEmpty() ? core::regKeys().gRegKeyKanton : core::regKeys().gRegKeyKind + QLatin1Char('\\') + kanton;
}

ListenOptionen ReadListOptions(std::int16_t kind, const QString& kanton) {
  const QString key = ListOptionsKey(kind, kanton);
  const Names n = names(kind);
  // Only "1" reads as on; any other stored text is off, not the default.
  const auto flag = [&](const char* name, const char* fallback) {
    return core::ReadRegValue(key, QLatin1String(name), QLatin1String(fallback)).trimmed() == QLatin1String("1");
  };
  ListenOptionen o;
  if (kind != 6) o.vertreter = flag("CheckVertreter", "1");
  o.hoch = flag(n.hoch, "1");
  o.leerzeile = flag(n.leerzeile, "0");
  o.trennlinie = flag(n.trennlinie, "1");
  bool ok = false;
  const int size = core::ReadRegValue(key, QLatin1String(n.schriftgrad), QStringLiteral("9")).trimmed().toInt(&ok);
  // "12" gives 12, while "9.5", "0" and "73" give 0. StoreListOptions skips a 0, so the stored
  // text then stays as it was.
  o.schriftgrad = ok && size > 0 && size <= 72 ? size : 0;
  return o;
}

void StoreListOptions(std::int16_t kind, const QString& kanton, const ListenOptionen& o) {
  const QString key = ListOptionsKey(kind, kanton);
  const Names n = names(kind);
  const auto bit = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
  if (kind != 6) write(key, "CheckVertreter", bit(o.vertreter));
  write(key, n.hoch, bit(o.hoch));
  write(key, n.leerzeile, bit(o.leerzeile));
  write(key, n.trennlinie, bit(o.trennlinie));
  if (o.schriftgrad > 0) write(key, n.schriftgrad, QString::number(o.schriftgrad));
}

bool ApplyListPageSettings(std::int16_t kind, const QString& kanton, bool portrait, printing::BerichtForm& report) {
  const QString fallback = defaultPageSettings(portrait);
  const QString stored = core::ReadRegValue(ListOptionsKey(kind, kanton), pageSettingName(kind), fallback);
  // The defaults first: a damaged stored field leaves the default in force.
  printing::ApplyGridPageSetup(report, fallback);
  printing::ApplyGridPageSetup(report, stored);
  // Asked of the document and not taken from `portrait`, since the stored settings may have
  // changed the orientation.
  return report.VSPrinter1().setup.orientation == printing::ReportOrientation::Portrait;
}

void StoreListPageSettings(std::int16_t kind, const QString& kanton, const printing::ReportDocument& document) {
  core::WriteRegValue(core::Hive::CurrentUser, ListOptionsKey(kind, kanton), pageSettingName(kind),
                      printing::GridPageSetupText(document));
}

}  // namespace office
