#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The deadline authorities of one canton as the authorities window shows them: the rows that
// at least one municipality points to, with the canton's default deadline applied.
namespace office {

namespace behoerde {
enum Spalte { Anschrift1, Anschrift2, Strasse, PLZ, Ort, Datum, Bezeichnung, Id, Anzahl };
}

using BehoerdeZeile = std::array<QString, behoerde::Anzahl>;

// The canton's authorities ordered by `FristName`. The "v1" deadline of the canton's rule,
// when it is a date, becomes every row's date; without one, a date of an earlier year moves
// to the program year (day and month kept). A database failure throws core::Error.
std::vector<BehoerdeZeile> BehoerdenLesen(std::int64_t kantonId, const QString& kantonBez);

// Writes the seven shown columns of every row back to its authority, all in one transaction;
// a row whose authority is gone is skipped. False (its message shown) when the save failed.
bool BehoerdenSpeichern(const std::vector<BehoerdeZeile>& zeilen);

}  // namespace office
