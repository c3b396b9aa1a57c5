#pragma once

#include "schedules/ScheduleState.h"

#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/schedules/ScheduleFixture.h"

#include <QDir>
#include <QStringList>

#include <optional>

namespace schedules_testing {

using testing_support::must;

// A Geneva canton layer that records the calls the schedule store and transfers make.
class RecordingCanton final : public core::CantonLayer {
 public:
  QStringList calls;
  void AufstellungSeitenZustand(const QString& key, const QString& state, std::int32_t returnId) override {
    calls << QStringLiteral("AufstellungSeitenZustand %1 %2 %3").arg(key, core::fnEnDeCr(state)).arg(returnId);
  }
  void KantonLesen(const QString& formKey, const QString& pages) override {
    calls << QStringLiteral("KantonLesen %1 %2").arg(formKey, pages);
    CantonLayer::KantonLesen(formKey, pages);
  }
  void KantonKalk(bool, bool, bool&, const QString& formCode) override { calls << QStringLiteral("KantonKalk ") + formCode; }
  void KantonWriteUebergabe(const QString&) override {}
};

// One AUFSTELLUNG row as stored.
struct StoredRow {
  QVariant Wert;
  QString GUI;
  QVariant Changed;
  QVariant Status;
  QVariant Zustand;
  QString content() const { return core::fnEnDeCr(Wert); }
};

// The shipped form-data layout in the test folder with return 7 open on it (master data,
// caches), the page "TRL TRA" to "TRL TRC" in the catalogue, the clock at 01.02.2015 and a
// recording canton layer. Definitions are built by the tests.
class ContentFixture : public ScheduleFixture {
 protected:
  static constexpr std::int32_t kReturn = 7;

  void SetUp() override {
    ScheduleFixture::SetUp();
    ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("FiskaroLog")));
    platform::clock::fix(QDateTime(QDate(2015, 2, 1), QTime(10, 0)));
    db_.emplace(must(core::schema::createFormDataDb(dir() + QStringLiteral("GE15J.mdb"))));
    core::setFormDataDatabase([this] { return &*db_; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kReturn));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    reopen();
    auto layer = std::make_unique<RecordingCanton>();
    recorder = layer.get();
    core::setCantonLayer(std::move(layer));
    for (const QChar letter : QStringLiteral("ABC")) {
      core::TaxForm& entry = core::gTaxForms().Add(QStringLiteral("TRL TR") + letter);
      entry.DBField = QStringLiteral("TRL");
      entry.Name = QStringLiteral("TR");
      entry.page = letter;
      entry.Pages = QStringLiteral("ABC-");
    }
  }

  void TearDown() override {
    core::resetFormRecordsets();
    db_.reset();
    ScheduleFixture::TearDown();
  }

  platform::Database& db() { return *db_; }

  // Loads the open return's caches again, as opening the return does.
  void reopen() {
    must(core::OpenReturnRecordsets(*db_, kReturn));
    must(core::OpenFormRecordsets(*db_, kReturn));
  }

  core::TaxForm& page(const QString& key) { return *core::gTaxForms().Item(key); }

  schedules::Aufstellung& define(const QString& key, const QString& data, const QString& kalk = {},
                                 const QString& maxLength = {}, const QString& typ = {}, std::int16_t indexOfVD = 20) {
    schedules::Aufstellung& a = state().gAufstellungen.Add(key);
    a.Data = data;
    a.Kalk = kalk;
    a.MaxLength = maxLength;
    a.Typ = typ;
    a.IndexOfVD = indexOfVD;
    a.Status = QStringLiteral("-1");
    return a;
  }

  std::optional<StoredRow> row(const QString& key, std::int32_t returnId = kReturn) {
    const auto rows = must(db_->select(
        QStringLiteral("SELECT Wert, GUI, Changed, Status, Zustand FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
        {returnId, key}));
    if (rows.rows.empty()) return std::nullopt;
    const auto& r = rows.rows.front();
    return StoredRow{r.at(0), r.at(1).toString(), r.at(2), r.at(3), r.at(4)};
  }

  // Writes a row directly (content scrambled) and reloads the caches, as stored before.
  void store(const QString& key, const QString& content, bool changed = false, std::int32_t returnId = kReturn,
             const QString& status = QStringLiteral("0")) {
    must(db_->execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, GUI, Wert, Changed, Status) VALUES (?, ?, ?, ?, ?, ?)"),
                      {returnId, key, QStringLiteral("G-") + key, core::fnEnDeCr(content), changed ? -1 : 0, status}));
    reopen();
  }

  // The unscrambled ZUSTAND value of a page of a return; nothing without a row.
  std::optional<QString> zustand(QChar letter, const QString& group, std::int32_t returnId = kReturn) {
    const auto rows = must(db_->select(QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = ? AND DBField = ?"),
                                       {core::kundeNr(letter, returnId), group}));
    if (rows.rows.empty()) return std::nullopt;
    return core::fnEnDeCr(rows.rows.front().at(0));
  }

  int count(const QString& table) {
    return must(db_->select(QStringLiteral("SELECT COUNT(*) FROM ") + table)).rows.front().at(0).toInt();
  }

  RecordingCanton* recorder = nullptr;

 private:
  std::optional<platform::Database> db_;
};

// "n¦¦" and the lines, each followed by "¦".
inline QString content(const QStringList& lines) {
  QString text = QString::number(lines.size()) + QStringLiteral("¦¦");
  for (const QString& line : lines) text += line + QStringLiteral("¦");
  return text;
}

}  // namespace schedules_testing
