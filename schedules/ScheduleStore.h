#pragma once

#include "schedules/Aufstellung.h"

#include <QString>

#include <cstdint>
#include <functional>

// The schedule contents of a return in the form-data table AUFSTELLUNG: loading a schedule's
// row into its definition, saving it with its edited state, and the states of the pages and
// supplementary sheets that depend on it. Rows of the open return go through its cache;
// rows of another return are found by (KUNDE_NR, Key). Each save runs in one transaction; a
// failure is logged, rolls back, puts the definitions' contents back and is thrown as
// core::Error. Nothing is written for a locked return (RollstuhlEG). An empty schedule ("" or
// "0¦¦") is stored as Null; a column that already holds the value is not written again.
namespace schedules {

// The open return's identifier (SteuerPfVlID), 0 when none is open.
std::int32_t openReturnId();
// True when the open return is locked; then the attempt is logged under `what`.
bool refusedForLock(const QString& what);

// Runs a save in one transaction on the form-data database, or inside the one already open.
// On a failure the transaction rolls back, every definition's content and every answer go
// back to their values before, and the error reaches the caller.
void runInTransaction(const std::function<void()>& save);

// Reads the open return's row of the schedule: content (each line padded to C - 1 TABs),
// Changed, Status and Zustand; sets the page's state flag of a type-flag schedule when it is
// empty. A stored text that is no content string loads as empty and is logged.
void LoadScheduleContent(Aufstellung& schedule);

// The same without padding, without Zustand and without the state flag; the text is taken as
// it stands (an input's values are a plain ¦-list).
void LoadScheduleContentRaw(Aufstellung& schedule);

// True when the open return has no row for the schedule and the schedule holds nothing, is
// not marked as changed and has no state: storing it would only add an empty row.
bool HoldsNothingUnstored(const Aufstellung& schedule);

// Writes the schedule's row (return id 0 or less: the open return). `unchanged` becomes true
// when the stored content did not change (never false); while it is true no page or sheet
// state is written. With `keepContent` Wert stays as stored.
void AufstellungSpeichern(Aufstellung& schedule, std::int32_t returnId, bool& unchanged, bool keepContent);
// The same for a row found by return id and key, whatever return is open.
void AufstellungSpeichern_DS(Aufstellung& schedule, std::int32_t returnId, bool& unchanged);
// Stamps the schedule "E " and today's date, marks it changed and saves it; the same for
// every schedule linked to it, which also takes its Status.
void MarkScheduleEdited(Aufstellung& schedule, std::int32_t returnId, bool& unchanged);
// Writes the row of an input (return id 0: the open return) and, unless `noPageState`, the
// page state of its page.
void SaveInputContent(const QString& key, std::int32_t returnId, bool noPageState);

// The content with every line padded to at least n TABs; the lines after the counted ones
// are dropped. A text without "¦¦" comes back as it is.
QString PadScheduleCells(const QString& content, int n);
// The states of the supplementary sheet pages after a schedule of `returnId` was saved
// with the (scrambled) state.
void UpdateSheetStates(const Aufstellung& schedule, const QString& state, std::int32_t returnId);

// The contents of the open return forgotten and its answers read from its FRAGEN rows (a
// return opened or closed).
void ResetReturnContents();

}  // namespace schedules
