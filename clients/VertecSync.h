#pragma once

#include <QString>

#include <cstdint>

// The address synchronisation with the outside CRM: its export records (one line, fields
// separated by ";", counted from 0) create or update clients and their returns, and the
// open return is offered a newer record when it is loaded.
namespace clients {

class MarkedRows;

// Imports every visible row of the CRM address list whose mark is exactly -1 (Vertec id in
// column 1, canton 4, municipality name 5, return-type name 6, the record in the last
// column), all in one transaction; a failure rolls everything back, is shown and gives false.
bool SyncVertecMarked(MarkedRows& rows);

// Creates the client of the record's Vertec id (numbered after the highest client number)
// with its return, or updates every client of that id and its return of the type.
void ImportVertecRecord(const QString& record, std::int16_t steTypId, std::int32_t vgmdId);
// Creates (new client) or updates the client's return of the type; without a return and
// without the new-client flag nothing happens.
void ImportVertecReturn(const QString& record, std::int32_t steuerPflId, std::int16_t steTypId, std::int32_t vgmdId,
                        bool newClient);

// The import date of the clients with the Vertec id ("" when none; the last one read wins),
// and the type name, municipality and canton of such a client's return of the year before.
QString FindVertecClient(QString& steTypName, QString& gmdName, QString& kanton, std::int32_t vertecId);
// The municipality of exactly that name in the canton (empty: the open return's), 0 when none.
std::int32_t FindVGmdIDByName(const QString& gmdName, const QString& kanton);

// While a return is loaded: when the return's import date is earlier than the date of the
// client's last imported record, asks whether the record's values are to be taken over.
void OfferVertecUpdate(const QString& importValue, const QString& importDate);
// Writes the record's values into gFelder.
void ApplyVertecToFelder(const QString& record);

// Whether the record can be imported by this build: its kind, a whole number as Vertec id
// and a date as record date.
bool IsUsableVertecRecord(const QString& record);

}  // namespace clients
