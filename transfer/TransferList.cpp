#include "transfer/TransferList.h"

#include "clients/DbAccess.h"
#include "clients/ReturnLock.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/ColumnCodec.h"
#include "shell/ShellState.h"
#include "transfer/TransferModes.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <optional>

namespace transfer {
namespace {

using clients::take;

const QChar kSep(0xFF);

bool in(std::uint8_t mode, std::initializer_list<int> modes) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

QString asText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString plain(const QVariant& v) { return v.isNull() ? QString() : core::fnEnDeCr(v.toString()); }

// A stored date as the grid shows it as read, and as "DD.MM.YYYY".
QString dateAsRead(const QVariant& v) { return platform::codec::fromStored(platform::ColumnType::Date, v).toString(); }
QString shortDate(const QVariant& v) { return dateAsRead(v).left(10); }

bool staffJoin(std::uint8_t mode) { return mode != 3 && mode != 10; }
bool leaderJoin(std::uint8_t mode) { return mode == 24 || (mode == 4 && core::runState().gInternalMode); }

QString selectSql(std::uint8_t mode, bool hasGui) {
  QString col0 = mode == 16 ? QStringLiteral("v.\"GrossUp\"") : QStringLiteral("NULL");
  QString col12 = mode == 12   ? QStringLiteral("v.\"BGRuppe\"")
                  : mode == 13 ? QStringLiteral("v.\"VerName\"")
                               : QStringLiteral("v.\"Exportiert\"");
  QString col13 = mode == 12 || mode == 13 ? QStringLiteral("b.\"AttrBez\"") : QStringLiteral("v.\"Importiert\"");
  QString col14 = !staffJoin(mode) ? QStringLiteral("b.\"AttrBez\"") : QStringLiteral("s.\"SachbKurzBez\"");
  QString sql = QStringLiteral("SELECT ") + col0 +
                QStringLiteral(", p.\"SteuerPflID\", v.\"SteuerPfVlID\", p.\"STPflNummer\", v.\"KurzBez\", p.\"NameSt\","
                               " p.\"VornameSt\", v.\"PLZ\", v.\"Ort\", j.\"Steuerjahr\", k.\"KantonBez\", t.\"SteTypName\", ") +
                col12 + QStringLiteral(", ") + col13 + QStringLiteral(", ") + col14 +
                QStringLiteral(", v.\"Inaktiv\", v.\"Modified\", v.\"Modified\", v.\"Selektion\", v.\"NebenDomizil\"") +
                (hasGui ? QStringLiteral(", v.\"GUI\"") : QStringLiteral(", NULL")) +
                QStringLiteral(
                    " FROM \"A_SteuerPfl\" p"
                    " INNER JOIN \"A_SteuerPflV\" v ON v.\"SteuerPflID\" = p.\"SteuerPflID\""
                    " INNER JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
                    " INNER JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
                    " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
                    " INNER JOIN \"Attribut\" a ON a.\"AttributID\" = t.\"StPflTypID\""
                    " INNER JOIN \"AttrBez\" b ON b.\"AttributID\" = a.\"AttributID\"");
  if (staffJoin(mode))
    sql += leaderJoin(mode) ? QStringLiteral(" INNER JOIN \"A_Mandatsleiter\" s ON s.\"SachbID\" = v.\"MandatID\"")
                            : QStringLiteral(" INNER JOIN \"A_Sachbearbeiter\" s ON s.\"SachbID\" = v.\"SachbeID\"");
  return sql;
}

// The per-row lookups, each one bound statement reused for every row.
class RowLookups {
 public:
  RowLookups(const ListRequest& request, bool hasGui) : request_(request), hasGui_(hasGui) {
    if (request.mode == 12) {
      const QString path = core::gProjekt().DbPfad + QStringLiteral("BKTO.fisk");
      auto users = core::openDatabase(path, {.exclusive = false, .readOnly = true});
      if (users.ok()) users_.emplace(std::move(users).value());
    }
  }

  QString takeoverDate(const QString& returnId) {
    return shortDate(first(QStringLiteral("SELECT \"Uebernahme\" FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"),
                           {returnId.toInt()}));
  }

  // When the client's return of the current tax year was last changed. The returns of that
  // year are read once, keyed by client: A_SteuerPflV has no index by client, so a query per
  // row would read the whole table each time.
  QString currentYearModified(const QString& clientId) {
    if (!currentYear_) {
      currentYear_.emplace();
      clients::check(clients::kundeDb().selectEach(
          QStringLiteral("SELECT v.\"SteuerPflID\", v.\"Modified\" FROM \"A_SteuerPflV\" v"
                         " INNER JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
                         " INNER JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
                         " WHERE j.\"Steuerjahr\" = ? ORDER BY v.\"SteuerPfVlID\""),
          {core::gProjekt().Year() - 1}, [this](const QVariantList& row) {
            currentYear_->try_emplace(row.at(0).toLongLong(), shortDate(row.at(1)));
          }));
    }
    const auto found = currentYear_->find(clientId.toLongLong());
    return found == currentYear_->end() ? QString() : found->second;
  }

  // The export and import dates of the client database's return of the listed one.
  std::pair<QString, QString> transferDates(const QString& returnId, const QString& gui) {
    platform::SqlRows rows;
    if (hasGui_) {
      if (gui.isEmpty()) return {};
      rows = take(clients::kundeDb().select(
          QStringLiteral("SELECT \"Exportiert\", \"Importiert\" FROM \"A_SteuerPflV\" WHERE \"GUI\" = ?"), {gui}));
    } else {
      const QString prefix = QString::number(request_.exportfileId) + QLatin1Char('-') + returnId + QLatin1Char('_');
      rows = take(clients::kundeDb().select(QStringLiteral("SELECT \"Exportiert\", \"Importiert\" FROM \"A_SteuerPflV\""
                                                           " WHERE substr(\"GUI\", 1, ?) = ?"),
                                            {prefix.size(), prefix}));
    }
    if (rows.rows.empty()) return {};
    return {shortDate(rows.rows.front().at(0)), shortDate(rows.rows.front().at(1))};
  }

  std::optional<QString> groupName(const QString& id) {
    if (!users_ || id.isEmpty()) return std::nullopt;
    const auto rows = users_->select(QStringLiteral("SELECT \"Name\" FROM \"U_GRUPPE\" WHERE \"ID\" = ?"), {id.toInt()});
    if (!rows.ok() || rows->rows.empty()) return std::nullopt;
    return asText(rows->rows.front().at(0));
  }

 private:
  QVariant first(const QString& sql, const QVariantList& params) {
    const platform::SqlRows rows = take(clients::kundeDb().select(sql, params));
    return rows.rows.empty() ? QVariant() : rows.rows.front().at(0);
  }

  const ListRequest& request_;
  bool hasGui_;
  std::optional<platform::Database> users_;
  std::optional<std::map<qlonglong, QString>> currentYear_;
};

}  // namespace

TransferListing LoadTransferList(platform::Database& source, const ListRequest& request) {
  const core::Projekt& p = core::gProjekt();
  const std::uint8_t mode = request.mode;
  TransferListing listing;
  listing.hasGui = take(source.findColumn(QStringLiteral("A_SteuerPflV"), QStringLiteral("GUI"))).has_value();

  QString sql = selectSql(mode, listing.hasGui) + QStringLiteral(" WHERE b.\"SpracheID\" = ? AND j.\"Steuerjahr\" = ?");
  QVariantList params = {p.Sprachwahl, request.filterjahr};
  if (mode == 1) {
    sql += QStringLiteral(" AND k.\"KantonBez\" = ?");
    params << request.aktuelleWahl.right(2);
  }
  if (mode == 7) sql += QStringLiteral(" AND (v.\"RollstuhlEG\" = 0 OR v.\"RollstuhlEG\" IS NULL)");
  if (mode == 10) {
    // Locked by an export, or by a program that ended without closing the return.
    QStringList marks;
    for (const std::int32_t id : clients::returnsWithLockFiles()) {
      marks << QStringLiteral("?");
      params << id;
    }
    sql += marks.isEmpty() ? QStringLiteral(" AND v.\"RollstuhlEG\" <> 0")
                           : QStringLiteral(" AND (v.\"RollstuhlEG\" <> 0 OR v.\"SteuerPfVlID\" IN (%1))").arg(marks.join(QStringLiteral(", ")));
  }
  if (in(mode, {6, 7, 9, 11, 16, 19, 20, 21})) {
    sql += QStringLiteral(" AND k.\"KantonBez\" = ?");
    params << p.Kanton();
  } else if (mode == 8) {
    sql += QStringLiteral(" AND k.\"KantonBez\" <> ?");
    params << p.Kanton();
  }
  if (p.User) {
    if (!p.Admin) {
      sql += QStringLiteral(" AND instr(?, ? || CAST(v.\"BGRuppe\" AS TEXT) || ?) > 0");
      params << p.BGruppen << QString(kSep) << QString(kSep);
    }
  } else if (core::HasFieldBGruppe(source)) {
    sql += QStringLiteral(" AND v.\"BGRuppe\" IS NULL");
  }
  sql += QStringLiteral(
      " ORDER BY k.\"KantonBez\", v.\"PLZ\", p.\"NameSt\", p.\"VornameSt\", p.\"SteuerPflID\"");

  const QString yes = core::GetSprachText(QStringLiteral("Ja"));
  const QString no = core::GetSprachText(QStringLiteral("Nein"));
  const auto yesNo = [&](const QVariant& v) { return !v.isNull() && v.toInt() != 0 ? yes : no; };
  std::vector<std::pair<QStringList, QString>> read;
  clients::check(source.selectEach(sql, params, [&](const QVariantList& row) {
    QStringList cells;
    cells.reserve(kTransferColumns);
    for (int c = 0; c < kTransferColumns; ++c) {
      const QVariant& v = row.at(c);
      if (c == 0 && mode == 16)
        cells << (!v.isNull() && v.toInt() != 0 ? QStringLiteral("-1") : QStringLiteral("0"));
      else if (c == 15 || c == 19)
        cells << (request.plainText ? asText(v) : yesNo(v));
      else if (((c == 12 || c == 13) && mode != 12 && mode != 13) || c == 16 || c == 17)
        cells << dateAsRead(v);
      else
        cells << asText(v);
    }
    read.emplace_back(std::move(cells), asText(row.at(kTransferColumns)));
  }));
  if (request.plainText) {
    for (auto& [cells, gui] : read) listing.rows.push_back(std::move(cells));
    return listing;
  }

  RowLookups lookups(request, listing.hasGui);
  listing.rows.reserve(read.size());
  for (auto& [cells, gui] : read) {
    if (mode != 16) cells[0].clear();
    for (int c : {3, 4, 5, 6, 7, 8, 18}) cells[c] = plain(cells[c]);
    if (in(mode, {6, 8, 9, 11, 19, 20})) {
      cells[12] = lookups.takeoverDate(cells[2]);
      cells[16] = lookups.currentYearModified(cells[1]);
      cells[17] = cells[17].left(10);
      // The carry-over offered at start-up comes with the returns not yet carried marked.
      if (shell::shellState().gAutoTakeover && in(mode, {6, 11, 19}) && cells[12].trimmed().isEmpty())
        cells[0] = QStringLiteral("-1");
    } else if (mode == 13) {
      cells[12] = plain(cells[12]);
      cells[13].clear();
      if (!cells[12].trimmed().isEmpty()) cells[0] = QStringLiteral("-1");
    } else if (mode == 12) {
      if (std::optional<QString> name = lookups.groupName(cells[12])) cells[12] = *name;
    } else if (mode == 4) {
      cells[16] = cells[16].left(10);
      cells[17] = cells[17].left(10);
    } else if (in(mode, {1, 2, 3, 5, 10, 14, 17, 21, 22, 23, 24})) {
      const auto [exported, imported] = lookups.transferDates(cells[2], gui);
      cells[12] = exported;
      cells[13] = imported;
    }
    listing.rows.push_back(std::move(cells));
  }
  // The texts are stored scrambled, so the order of the query is that of the plain values.
  std::stable_sort(listing.rows.begin(), listing.rows.end(), [](const QStringList& a, const QStringList& b) {
    for (int c : {10, 7, 5, 6}) {
      const int order = a.at(c).compare(b.at(c), Qt::CaseInsensitive);
      if (order != 0) return order < 0;
    }
    if (a.at(1).toLongLong() != b.at(1).toLongLong()) return a.at(1).toLongLong() < b.at(1).toLongLong();
    return a.at(2).toLongLong() < b.at(2).toLongLong();
  });
  return listing;
}

}  // namespace transfer
