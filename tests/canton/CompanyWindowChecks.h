#pragma once

#include "canton/common/FirmenBerechnung.h"
#include "canton/common/frmBerechnung.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/SchemaClientDb.h"
#include "platform/Printer.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"
#include "tests/platform/DatabaseFixture.h"

#include <QStandardItemModel>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

// What the company-window tests of the builds set up and read: the client database with its
// multipliers, the company's master data and the municipality list.
namespace canton_testing {

// A fresh client database fiskaroJur.MDB in the folder, holding the rows the statements insert.
inline void openClientDb(const QString& folder, std::span<const char* const> statements) {
  core::gKundeDB().emplace(testing_support::must(core::schema::createClientDb(folder + QStringLiteral("fiskaroJur.MDB"), 2015)));
  for (const char* sql : statements) testing_support::must(core::gKundeDB()->execute(QString::fromUtf8(sql)));
}

// The company's master data the window reads: its municipality, no collaboration box, and the
// texts of the columns.
inline void addCompanyMaster(int municipality, std::initializer_list<std::pair<const char*, const char*>> columns) {
  core::Felder& f = core::gFelder();
  f.Add(QStringLiteral("VGmdID"), core::Currency::fromInt(municipality));
  f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
  for (const auto& [column, value] : columns) f.Add(QLatin1String(column), QString::fromUtf8(value));
}

// Puts back what a company-window test installs: the print-out's window, the print run, the
// printer, the return services `previous`, the computation, the client database and the
// return's client.
inline void putBackCompanyWindow(std::unique_ptr<shell::ReturnServices> previous) {
  printing::UnloadBerichtForm();
  printing::setBerechnungDrucken(nullptr);
  platform::setCurrentPrinter(nullptr);
  shell::setReturnServices(std::move(previous));
  canton::setFirmenBerechnung(nullptr);
  core::gKundeDB().reset();
  clients::resetReturnContext();
}

// The rows of the window's municipality list, cells joined by "|".
inline QStringList comboRows(const canton::frmBerechnung& w) {
  QStringList all;
  for (int r = 0; r < w.CmboModel->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < w.CmboModel->columnCount(); ++c) cells << (w.CmboModel->item(r, c) ? w.CmboModel->item(r, c)->text() : QString());
    all << cells.join(QLatin1Char('|'));
  }
  return all;
}
}  // namespace canton_testing
