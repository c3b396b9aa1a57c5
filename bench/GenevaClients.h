#pragma once

#include "core/DbState.h"
#include "core/Projekt.h"
#include "platform/Database.h"

#include <QString>

#include <cstdint>

// Points the program at the Geneva build of the year with the user's language and program
// folder, and opens the pair's client database as the program's own; the project is returned
// for what a pair sets besides.
inline core::Projekt& OpenGenevaClients(const QString& clientDb, std::int16_t language = 2,
                                        const QString& programFolder = QStringLiteral(FISKARO_PROGRAM_DIR)) {
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(QStringLiteral("GE"));
  p.setYear(2015);
  p.Sprachwahl = language;
  p.Pfad = programFolder;
  core::gKundeDB() = platform::Database::open(clientDb).value();
  return p;
}
