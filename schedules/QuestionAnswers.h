#pragma once

#include <QString>

#include <cstdint>

// The answers of the schedule and figure questions in the form-data table FRAGEN, one row per
// return and question key. Rows of the open return go through its cache; another return's
// row is found by (Kunde_Nr, key). Each save is one transaction; nothing is written for a
// locked return. A key missing from its collection is an error for the caller.
namespace schedules {

// Writes the answers of the question of gAufFragen (return id 0: the open return, whose id
// is handed back).
void SaveScheduleQuestionAnswer(const QString& key, std::int32_t& returnId);
// The same for a question of gZifferFragen.
void SaveFigureQuestionAnswer(const QString& key, std::int32_t& returnId);

}  // namespace schedules
