/*
 * Holds the one list window object that callers reach through listenFenster(), along with its
 * default behaviour. The default reads its options from the registry and adds entries to a report
 * table, but its print command does nothing. A replacement can be installed and takes over all
 * three virtual methods.
 */
#include "office/ListenFenster.h"

#include "core/ReadFromRegistry.h"
#include "printing/ReportDocument.h"

namespace office {
namespace {

std::unique_ptr<ListenFenster>& installed() {
  static std::unique_ptr<ListenFenster> fenster;
  return fenster;
}

}  // namespace

void ListenFenster::Druckvorschau(int) {}

ListenOptionen ListenFenster::Optionen(std::int16_t kind) {
  const QString& key = kind == 5 ? core::regKeys().gRegKeyKanton : core::regKeys().gRegKeyRoot;
  auto flag = [&](const char* name, const char* fallback) {
    return core::ReadRegValue(key, QLatin1String(name), QLatin1String(fallback)).trimmed() == QLatin1String("1");
  };
  ListenOptionen o;
  o.vertreter = flag("CheckVertreter", "1");
  o.hoch = flag("CheckAusrFrist", "1");
  o.leerzeile = flag("LeerzeileFrist", "0");
  o.trennlinie = flag("TrennlinieFrist", "1");
  bool ok = false;
  const double size = core::ReadRegValue(key, QStringLiteral("FontSizeFrist"), QStringLiteral("9")).trimmed().toDouble(&ok);
  // "10.5" is kept, while "3", "80" or a text that is no number gives 9.
  o.schriftgrad = ok && size >= 4 && size <= 72 ? size : 9;
  return o;
}

void ListenFenster::GridDrucken(printing::ReportDocument& document, const std::vector<QString>& entries,
                                const ListenOptionen& optionen) {
  document.font.size = optionen.schriftgrad;
  for (const QString& entry : entries) {
    if (optionen.leerzeile) document.AddTableRow({});
    QStringList cells = entry.split(QLatin1Char('\t'));
    // Entries start with a tab, so the part before it is dropped: TAB "A" TAB "B" gives the cells
    // "A" and "B".
    if (!cells.isEmpty()) cells.removeFirst();
    document.AddTableRow(cells);
  }
}

ListenFenster& listenFenster() {
  auto& f = installed();
  // Also runs after setListenFenster(nullptr), which brings the default back. Installing another
  // object destroys the current one, so a reference returned here must not be kept across that
  // call.
  if (!f) f = std::make_unique<ListenFenster>();
  return *f;
}

void setListenFenster(std::unique_ptr<ListenFenster> fenster) { installed() = std::move(fenster); }

}  // namespace office
