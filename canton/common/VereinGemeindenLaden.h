#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

// The municipality lists of the association computation: per canton, which multipliers a
// municipality's row shows and where the cantonal multiplier goes. The loaders are rows of one
// table; each reads its rows with one joined query of bound values.
namespace canton::verein {

// Where the stored cantonal multiplier goes.
enum class KantonZiel {
  Keines,             // not used
  Kanton,             // SteuerfussKanton, as stored
  KantonHundertstel,  // SteuerfussKanton, divided by 100
  FR,                 // SteuerfussFR, the larger of 1 and value / 100
  Spalte1,            // column 1 of every row
};

// How one multiplier column of a row is made.
struct LaderSpalte {
  enum class Art {
    Leer,         // always empty
    Kanton,       // the cantonal multiplier
    Typ,          // the municipal multiplier of `typ`
    UeberKanton,  // the larger of 0 and (`typ` − the cantonal multiplier)
    PlusTyp,      // `typ`, plus `zweiterTyp` when that exists
    NullBeiTyp,   // "0" when a row of `typ` exists, else empty
  };
  Art art = Art::Leer;
  std::int32_t typ = 0;
  std::int32_t zweiterTyp = 0;
  QString format;  // empty: the value (or the sum) as stored
};

struct GemeindenLader {
  QString kanton;  // the loader's name: GemeindenLadenVerein + this
  KantonZiel ziel = KantonZiel::Keines;
  std::vector<LaderSpalte> spalten;  // one or three
  bool fett = true;                  // the combo's font bold, size 8

  // The municipal multiplier types the loader reads, each once.
  std::vector<std::int32_t> typen() const;
  // The combo column that holds the municipality id.
  int idSpalte() const { return static_cast<int>(spalten.size()) + 1; }
};

// The loader of that name ("ZG" for GemeindenLadenVereinZG); nothing for an unknown name.
const GemeindenLader* gemeindenLader(QStringView name);

struct GemeindeZeile {
  std::int32_t id = 0;
  QString name;
  QStringList spalten;  // the multiplier columns, without name and id
};

struct GemeindenListe {
  std::optional<double> kantonSteuerfuss;  // the stored cantonal multiplier, when there is one
  std::vector<GemeindeZeile> zeilen;       // by name
};

// The canton's municipalities with the loader's columns for the tax year `jahr`
// (Jahr.Steuerjahr). A missing or empty multiplier leaves its own column empty.
platform::DbResult<GemeindenListe> GemeindenLaden(platform::Database& db, const GemeindenLader& lader,
                                                  const QString& kanton, std::int32_t jahr);

// The row of the return's municipality: the first with that id and a name; nothing when no
// row matches.
std::optional<std::size_t> Vorauswahl(const std::vector<GemeindeZeile>& zeilen, double gmdId);

}  // namespace canton::verein
