#include "core/CantonLayer.h"

#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"

#include <array>

namespace core {
namespace {

std::unique_ptr<CantonLayer>& installed() {
  static auto layer = std::make_unique<CantonLayer>();
  return layer;
}

// Sets gParentFormBusy for its lifetime, also when the hook throws.
class ParentFormBusy {
 public:
  ParentFormBusy() { valueStore().gParentFormBusy = true; }
  ~ParentFormBusy() { valueStore().gParentFormBusy = false; }
  ParentFormBusy(const ParentFormBusy&) = delete;
  ParentFormBusy& operator=(const ParentFormBusy&) = delete;
};

}  // namespace

void CantonLayer::KantonKalk(bool, bool, bool&, const QString&) {}

void CantonLayer::KantonWriteUebergabe(const QString&) {}

void CantonLayer::ParentFormLoad(const QString&) { const ParentFormBusy busy; }

void CantonLayer::ParentFormUpdate(const QString&, const QString&) {}

void CantonLayer::MakeLinkedFields(const QString&, bool) {}
void CantonLayer::ErsteLetzteFelder(const QString&) {}
void CantonLayer::KantonLesen(const QString&, const QString&) {}
void CantonLayer::LesenHauptformular() {}
void CantonLayer::MakeGrids() {}
void CantonLayer::KalkHauptformular() {}
std::optional<std::array<std::int16_t, 3>> CantonLayer::AnzahlFelder(const QString&) { return std::nullopt; }
void CantonLayer::MakeMenuFormulare() {}
void CantonLayer::MakeTaxForms(const QString&, const QString&, std::int32_t) {}
void CantonLayer::ClearAllKanton() {}

void CantonLayer::FormatKantonListe(DropDownRows& list, double fieldWidth) {
  QString end;
  try {
    end = feldText(QStringLiteral("EndeGJahr")).trimmed();
  } catch (const Error&) {
  }
  list.clear();
  list.minWidth0 = fieldWidth;
  list.addRow(QString());
  const bool previousYearEnd = end == QStringLiteral("31.12.") + QString::number(gProjekt().Year() - 1);
  const QStringList rates = previousYearEnd ? QStringList{"5.17", "6.50", "3.30", "4.10", "5.26"}
                                            : QStringList{"5.07", "5.47", "6.50", "3.19", "4.37", "5.19"};
  for (const QString& rate : rates) list.addRow(rate);
}

void CantonLayer::FillTeilListe(DropDownRows& list, bool) {
  list.clear();
  list.addRow(QStringLiteral(" "));
}

QString CantonLayer::KantonCodeNummer(const QString& canton) {
  struct Entry {
    const char* code;
    const char* name;
  };
  // The federal order of the cantons, numbered from 9001.
  static constexpr std::array<Entry, 26> kCantons{{
      {"ZH", "Zurich"},    {"BE", "Berne"},       {"LU", "Lucerne"},      {"UR", "Uri"},       {"SZ", "Schwytz"},
      {"OW", "Obwald"},    {"NW", "Nidwald"},     {"GL", "Glaris"},       {"ZG", "Zoug"},      {"FR", "Fribourg"},
      {"SO", "Soleure"},   {"BS", "Bâle-Ville"},  {"BL", "Bâle-Campagne"}, {"SH", "Schaffhouse"},
      {"AR", "Appenzell Rhodes-Extérieures"},     {"AI", "Appenzell Rhodes-Intérieures"},
      {"SG", "Saint-Gall"}, {"GR", "Grisons"},    {"AG", "Argovie"},      {"TG", "Thurgovie"}, {"TI", "Tessin"},
      {"VD", "Vaud"},      {"VS", "Valais"},      {"NE", "Neuchâtel"},    {"GE", "Genève"},    {"JU", "Jura"},
  }};
  const QString wanted = canton.trimmed();
  for (std::size_t i = 0; i < kCantons.size(); ++i) {
    if (wanted.compare(QLatin1String(kCantons[i].code), Qt::CaseInsensitive) == 0 ||
        wanted.compare(QString::fromUtf8(kCantons[i].name), Qt::CaseInsensitive) == 0)
      return QString::number(9001 + static_cast<int>(i));
  }
  return {};
}

std::int16_t CantonLayer::FeldMaxLaenge(const QString&, const QString&, std::int16_t) { return 0; }

CantonLayer& cantonLayer() { return *installed(); }

std::unique_ptr<CantonLayer> setCantonLayer(std::unique_ptr<CantonLayer> layer) {
  auto previous = std::move(installed());
  installed() = layer ? std::move(layer) : std::make_unique<CantonLayer>();
  return previous;
}

}  // namespace core
