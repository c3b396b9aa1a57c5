#pragma once

#include "core/Menus.h"
#include "core/Scrambler.h"
#include "shell/MenuModel.h"
#include "tests/shell/ClientWindowsFixture.h"

#include <QStringList>

namespace office_tests {

using testing_support::must;

// The client layer's fixture returns with deadline authorities: the Geneva municipalities 3101
// and 709 belong to authority 1, so that returns 12 (two requests), 13, 14 and 15 (its case
// worker row missing) are listed; 16 (ZH), 17 (2013) and 18 (kind 13) are not.
class FristenFixture : public shell_tests::ClientWindowsFixture {
 protected:
  void SetUp() override {
    ClientWindowsFixture::SetUp();
    must(kundeDb().execute(QStringLiteral(
        "INSERT INTO FristBehoerde (FristBeID, KantonID, FristName, FristBez, FAnschrift1, FStrasse, FPLZ) VALUES "
        "(1, 8, 'Genève', 'Service des délais', 'Administration fiscale', 'Rue du Stand 26', '1211'), "
        "(2, 26, 'Zürich', 'Fristen', 'Kantonales Steueramt', 'Bändliweg 21', '8090')")));
    must(kundeDb().execute(QStringLiteral("UPDATE VGemeinde SET FristJurID = 1 WHERE VGmdID IN (3101, 709)")));
    core::gProjekt().Benutzer = QStringLiteral("anna");
  }

  // Makes the mode the current menu entry's key, as the dispatcher does.
  static void menu(const QString& key, const QString& caption = QStringLiteral("&Contrôle des délais")) {
    core::Menu entry;
    entry.key = key;
    entry.Caption = caption;
    shell::menuState().current = entry;
  }

  QString plainText(const QString& sql, const QVariantList& params = {}) {
    return core::fnEnDeCr(cell(kundeDb(), sql, params));
  }
  QString fristdatum(int returnId) {
    return plainText(QStringLiteral("SELECT Fristdatum FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {returnId});
  }
  // The plain dates of the return's requests in FristID order, "e/a/b" each.
  QStringList requests(int returnId) {
    QStringList list;
    for (const auto& row : must(kundeDb().select(
                                    QStringLiteral("SELECT Eingereicht, AntragBis, Bewilligt FROM A_Frist "
                                                   "WHERE SteuerPflVID = ? ORDER BY FristID"),
                                    {returnId}))
                               .rows)
      list << core::fnEnDeCr(row.at(0)) + QLatin1Char('/') + core::fnEnDeCr(row.at(1)) + QLatin1Char('/') +
                  core::fnEnDeCr(row.at(2));
    return list;
  }
  void addRequest(int returnId, const QString& e, const QString& a, const QString& b) {
    must(kundeDb().execute(
        QStringLiteral("INSERT INTO A_Frist (SteuerPflVID, Eingereicht, AntragBis, Bewilligt) VALUES (?, ?, ?, ?)"),
        {returnId, core::fnEnDeCr(e), core::fnEnDeCr(a), core::fnEnDeCr(b)}));
  }
};

}  // namespace office_tests
