#pragma once

#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/ScheduleHooks.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"
#include "core/SchemaFormData.h"
#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A form-data database with the three tables of a return's pages, the return 1234 open on
// it (master data and recordsets), the main form "GHS GH" (pages A to D) and the form
// "EBL EB" (pages A and B) in the catalogue, the clock at 05.01.2015, and recording fakes
// of the canton layer and the schedules. Every hook call and every row written to a page
// table lands in one log, in the order they happened.
class ValueStoreFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("FiskaroLog")));
    platform::clock::fix(QDateTime(QDate(2015, 1, 5), QTime(10, 15)));

    // The shipped form-data layout, plus a table the triggers below log the writes into.
    db_.emplace(must(core::schema::createFormDataDb(dir() + QStringLiteral("GE15J.mdb"))));
    using platform::ColumnType;
    must(db_->createTable(
        {QStringLiteral("CALLLOG"),
         {{QStringLiteral("Nr"), ColumnType::AutoNumber, 0}, {QStringLiteral("Eintrag"), ColumnType::Text, 255}},
         {}}));
    for (const QString& table : {QStringLiteral("FORMULARE"), QStringLiteral("UEBERGABE"), QStringLiteral("ZUSTAND")}) {
      for (const char* event : {"INSERT", "UPDATE"})
        must(db_->execute(QStringLiteral("CREATE TRIGGER log_%1_%2 AFTER %2 ON %1 BEGIN INSERT INTO CALLLOG(Eintrag) "
                                         "VALUES ('%1 ' || NEW.Kunde_Nr || ' ' || NEW.DBField); END")
                              .arg(table, QLatin1String(event))));
    }
    core::setFormDataDatabase([this] { return &*db_; });

    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1234));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    openReturn(1234);

    for (const QChar letter : QStringLiteral("ABCD"))
      addPage(QStringLiteral("GHS"), QStringLiteral("GH"), letter, QStringLiteral("ABCD"), true);
    for (const QChar letter : QStringLiteral("AB"))
      addPage(QStringLiteral("EBL"), QStringLiteral("EB"), letter, QStringLiteral("AB--"), false);

    core::setCantonLayer(std::make_unique<RecordingCanton>(*this));
    core::setScheduleHooks(std::make_unique<RecordingSchedules>(*this));
  }

  void TearDown() override {
    core::resetFormRecordsets();
    db_.reset();
    CoreFixture::TearDown();
  }

  platform::Database& db() { return *db_; }

  void openReturn(std::int32_t id) {
    must(core::OpenFormRecordsets(*db_, id));
    openId_ = id;
  }

  // A catalogue page with small counts: 3 text, 2 numeric, 1 computed, 1 hidden value and
  // the 60 free-placed texts.
  core::TaxForm& addPage(const QString& group, const QString& code, QChar letter, const QString& pages, bool isGH) {
    core::TaxForm& page = core::gTaxForms().Add(group + QLatin1Char(' ') + code + letter);
    page.DBField = group;
    page.Name = code;
    page.page = letter;
    page.Pages = pages;
    page.IsGH = isGH;
    page.AnzVA = 2;
    page.AnzVN = 1;
    page.AnzVR = 0;
    page.AnzVD = 0;
    page.AnzFPF = 59;
    return page;
  }

  core::TaxForm& page(const QString& key) { return *core::gTaxForms().Item(key); }

  // The unscrambled Wert of a row; nothing when the row does not exist.
  std::optional<QString> stored(const QString& table, const QString& kundeNr, const QString& group) {
    const auto rows = must(db_->select(
        QStringLiteral("SELECT Wert FROM %1 WHERE Kunde_Nr = ? AND DBField = ?").arg(table), {kundeNr, group}));
    if (rows.rows.empty()) return std::nullopt;
    return core::fnEnDeCr(rows.rows.front().at(0));
  }

  // Wert and GUI of a row as stored.
  QStringList rawRow(const QString& table, const QString& kundeNr, const QString& group) {
    const auto rows = must(db_->select(
        QStringLiteral("SELECT Wert, GUI FROM %1 WHERE Kunde_Nr = ? AND DBField = ?").arg(table), {kundeNr, group}));
    if (rows.rows.empty()) return {};
    return {rows.rows.front().at(0).toString(), rows.rows.front().at(1).toString()};
  }

  // Writes a row directly, its value scrambled, and opens the return again, as a row stored
  // before the return opened; it does not appear in the log.
  void putRow(const QString& table, const QString& kundeNr, const QString& group, const QString& plain) {
    must(db_->execute(QStringLiteral("INSERT INTO %1 (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)").arg(table),
                      {kundeNr, group, QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), core::fnEnDeCr(plain)}));
    must(db_->execute(QStringLiteral("DELETE FROM CALLLOG WHERE Nr = (SELECT MAX(Nr) FROM CALLLOG)")));
    openReturn(openId_);
  }

  // Deletes every row of the table and opens the return again.
  void emptyTable(const QString& table) {
    must(db_->execute(QStringLiteral("DELETE FROM %1").arg(table)));
    openReturn(openId_);
  }

  // Renames a column of the table and opens the return again: caches without Wert stand for
  // stored values that cannot be read.
  void renameColumn(const QString& table, const QString& from, const QString& to) {
    must(db_->execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(table, from, to)));
    openReturn(openId_);
  }

  int rowCount(const QString& table) { return scalarOf(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }

  QVariant scalarOf(const QString& sql) {
    const auto rows = must(db_->select(sql));
    return rows.rows.empty() ? QVariant() : rows.rows.front().at(0);
  }

  // Every hook call and row write so far, in order; the log is emptied.
  std::vector<std::string> takeLog() {
    std::vector<std::string> entries;
    for (const auto& row : must(db_->select(QStringLiteral("SELECT Eintrag FROM CALLLOG ORDER BY Nr"))).rows)
      entries.push_back(row.at(0).toString().toStdString());
    must(db_->execute(QStringLiteral("DELETE FROM CALLLOG")));
    return entries;
  }

  // The lines of the action log.
  QStringList actionLog() const {
    QFile file(dir() + QStringLiteral("FiskaroLog/GE2015J.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }

  // The next `times` calls of the hook of that name fail (core::Error 5, "<name> failed").
  std::map<QString, int> failures;
  // Runs inside the fake hand-over writer, the parent-form update and the schedule recalculation.
  std::function<void()> onWriteUebergabe;
  std::function<void()> onParentFormUpdate;
  std::function<void(core::TaxForm&)> onRecalc;

 private:
  void record(const QString& call) {
    must(db_->execute(QStringLiteral("INSERT INTO CALLLOG(Eintrag) VALUES (?)"), {call}));
    const QString name = call.section(QLatin1Char(' '), 0, 0);
    if (auto it = failures.find(name); it != failures.end() && it->second > 0) {
      --it->second;
      throw core::Error(5, name + QStringLiteral(" failed"));
    }
  }

  class RecordingCanton final : public core::CantonLayer {
   public:
    explicit RecordingCanton(ValueStoreFixture& f) : f_(f) {}
    void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override {
      f_.record(
          QStringLiteral("KantonKalk %1 %2 %3 '%4'").arg(drawOnlyFields).arg(refresh).arg(noRedraw).arg(formCode));
    }
    void KantonWriteUebergabe(const QString& formCode) override {
      f_.record(QStringLiteral("KantonWriteUebergabe ") + formCode);
      if (f_.onWriteUebergabe) f_.onWriteUebergabe();
    }
    void ParentFormLoad(const QString& group) override {
      f_.record(QStringLiteral("ParentFormLoad ") + group);
      CantonLayer::ParentFormLoad(group);
    }
    void ParentFormUpdate(const QString& formCode, const QString& group) override {
      f_.record(QStringLiteral("ParentFormUpdate ") + formCode + QLatin1Char(' ') + group);
      if (f_.onParentFormUpdate) f_.onParentFormUpdate();
    }

   private:
    ValueStoreFixture& f_;
  };

  class RecordingSchedules final : public core::ScheduleHooks {
   public:
    explicit RecordingSchedules(ValueStoreFixture& f) : f_(f) {}
    void RecalcFormSchedules(core::TaxForm& page, bool force) override {
      f_.record(QStringLiteral("RecalcFormSchedules %1 %2").arg(page.key).arg(force));
      if (f_.onRecalc) f_.onRecalc(page);
    }
    void SavePageSchedules(core::TaxForm& page, std::int32_t returnId, bool& unchanged, bool force) override {
      f_.record(QStringLiteral("SavePageSchedules %1 %2 %3 %4").arg(page.key).arg(returnId).arg(unchanged).arg(force));
    }

   private:
    ValueStoreFixture& f_;
  };

  std::optional<platform::Database> db_;
  std::int32_t openId_ = 0;
};

}  // namespace testing_support
