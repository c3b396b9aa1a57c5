#pragma once

#include "core/Currency.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Progressive tax tariffs from the text files <Pfad>Stv\<KT>\<name><yy>.txt: line 0 a title,
// then one bracket a line, "lower bound|tax at the bound|rate", in ascending order of the
// bound, closed by a row whose bound is 999999999.
namespace canton {

// Damaged: the file is there but cannot be read, or its bounds do not ascend.
enum class TarifZustand { Fehlt, Geladen, Beschaedigt };

// One table slot: its rows (row 0 the title), what its load found, and the file it read.
struct TarifSlot {
  QStringList Zeilen;
  TarifZustand Zustand = TarifZustand::Fehlt;
  QString Pfad;

  QString zeile(int index) const { return index >= 0 && index < Zeilen.size() ? Zeilen[index] : QString(); }
};

// The tariff module: the canton set in TarifTabelle (slots 1 to 9), the base set "Stv\DB\" in
// TarifTabelleDB (slots 1 to 4). A lookup gives the tax as text, or nothing ("no tariff")
// when its slot is not loaded or its rows do not make a tariff: an empty row or one with
// fewer than three fields before the closing row, or no closing row within the rows searched.
class ModBerechnung {
 public:
  static constexpr int kSlots = 10;

  // Set before loading: the canton code, the two-digit year and the program folder.
  QString TarifKanton;
  QString TarifJahr;
  QString TarifPfad;

  std::array<TarifSlot, kSlots + 1> TarifTabelle;  // index 0 unused
  std::array<TarifSlot, 5> TarifTabelleDB;         // index 0 unused

  // The path of the canton file and of the base file of that name.
  QString TarifDateiPfad(const QString& name) const;
  QString TarifDateiPfadDB(const QString& name) const;

  // Loads the base set and, unless `nurDB`, the canton set; true when the canton set was
  // loaded (whatever each slot's state).
  bool TarifeLesen(bool nurDB);

  // The tax of the amount from rows 2 to 20 rounded to 0.05; slot 2 looks up the half
  // amount (whole hundreds) in slot 1 and applies its average rate, "" for a half of 0.
  std::optional<QString> TarifSuchen(int slot, core::Currency betrag) const;
  // The tax of the amount from rows 2 to `letzteZeile` rounded to 0.05.
  std::optional<QString> TarifSatz(int slot, double betrag, int letzteZeile) const;
  // The tax from rows 2 to 32: slots 1 and 2 with the rate in percent, unrounded; slot 3 the
  // bracket's rate on the whole amount; other slots as TarifSatz does; rounded to 0.05.
  std::optional<QString> TarifBetrag(int slot, core::Currency betrag) const;

  const TarifSlot& slot(int index) const { return TarifTabelle.at(static_cast<size_t>(index)); }

 private:
  struct Klammer {
    double untergrenze = 0;
    double grundbetrag = 0;
    double satz = 0;
  };
  std::optional<Klammer> klammer(int slot, double betrag, int letzteZeile) const;
};

// The tariff's value 999999999 that closes the last bracket.
inline constexpr double kTarifEnde = 999999999;

}  // namespace canton
