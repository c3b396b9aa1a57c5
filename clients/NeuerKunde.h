#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Preparing a new client, a further return of a client or a duplicate in memory: the
// cantons and return types to choose from, and the master-data values and return context of
// the new return. Nothing is written to the database here.
namespace clients {

struct KantonChoice {
  QString KantonBez;
  std::int32_t KantonID = 0;
  QString KantonName;
};

struct ReturnTypeChoice {
  QString SteTypName;
  std::int32_t SteTypID = 0;
};

// Every row of Kanton in table order.
std::vector<KantonChoice> ReadKantone();
// The language of a canton's return types: BE, FR and VS German for a German user, else
// French; TI Italian; GE, JU, NE and VD French; every other canton German.
std::int16_t ReturnTypeLanguage(const QString& kanton);
// The return types of the canton, the build's kind of taxpayer, the year and the canton's
// language, ordered by id and name, as far as the build offers them (core::ReturnTypeOffered).
std::vector<ReturnTypeChoice> ReadReturnTypes(std::int32_t kantonId, const QString& kanton, std::int32_t year);

// What the dialog hands over.
struct NewReturnChoice {
  QString mode;  // "New", "Only" or "Copy"
  std::int32_t SteTypID = 0;
  int option = 0;  // 0 new client, 1 further return, 2 secondary domicile (deadlines only)
  bool grossUp = false;
  std::optional<QString> userGroup;  // in user mode: the chosen group's id ("" when none)
};

// Prepares the new return: the return context, the master-data values (fresh in mode "New"
// with the next client number, else the open return's) and the hand-over values. The
// password check of mode "Only" asks the open return's stored form; false stops. False also
// when the return type is not found.
bool NeuerKunde(const NewReturnChoice& choice, const std::function<bool(QString& storedForm)>& checkPassword);

}  // namespace clients
