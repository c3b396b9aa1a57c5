#pragma once

#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/FormRecordsets.h"
#include "core/Globals.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/TakeoverServices.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "federal/FederalCatalogue.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleState.h"
#include "tests/platform/DatabaseFixture.h"
#include "transfer/CarryOverContext.h"
#include "transfer/CarryOverServices.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>
#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

// The previous-year takeover of a build through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh <canton>/<canton>15J.MDB.
namespace canton_testing {

// The real services, whose form store can be made to fail for one group (before it writes or
// after it wrote its pages) and whose list of the window's rows can be made to fail, noting the
// groups handed to the federal takeover and whether any was handed with an option.
class FailingTakeoverServices final : public transfer::CarryOverServices {
 public:
  QString failingGroup;
  bool failAfterWriting = false;
  bool failingList = false;
  QStringList federal;
  bool federalOptions = false;
  std::vector<FormRow> formList() override {
    if (failingList) throw core::Error(3021, QStringLiteral("No current record"));
    return CarryOverServices::formList();
  }
  void EG_Formulare(const QString& group, std::int32_t oldId, std::int32_t newId, bool noGuidedInput, bool total) override {
    federal << group;
    federalOptions = federalOptions || noGuidedInput || total;
    CarryOverServices::EG_Formulare(group, oldId, newId, noGuidedInput, total);
  }
  void Speichern_Neu(const QString& group, const QString& formCode, const QString& pages, std::int32_t newId) override {
    if (group == failingGroup && !failAfterWriting) throw core::Error(3022, QStringLiteral("Disk full"));
    CarryOverServices::Speichern_Neu(group, formCode, pages, newId);
    if (group == failingGroup) throw core::Error(3022, QStringLiteral("Disk full"));
  }
};

// The old and the new return and the size of the build's result array (VR); a fixture whose
// builds differ in that size gives each build's through `resultValues`.
struct TakeoverReturns {
  std::int32_t oldId;
  std::int32_t newId;
  std::int32_t resultValues;
};

// The build's fixture `Base` (a company's catalogue, its program year 2015) with the federal
// catalogue, the schedule layouts, the new return's database and the services in place, the
// clock at 02.03.2015 09:30 and every message answered OK.
template <class Base, TakeoverReturns R>
class TakeoverFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    core::gProjekt().setYear(2015);
    previousFederal_ = core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    Base::buildCatalogue({.Kapital = true});
    schedules::resetScheduleState();
    schedules::AssistentLesen();
    listColumns();
    const QString canton = core::gProjekt().Kanton();
    QDir().mkpath(Base::dir() + canton);
    core::gProjDB() = testing_support::must(core::schema::createFormDataDb(Base::dir() + canton + QLatin1Char('/') + canton +
                                                                          QStringLiteral("15J.MDB")));
    testing_support::must(core::OpenFormRecordsets(*core::gProjDB(), R.newId));
    testing_support::must(core::OpenReturnRecordsets(*core::gProjDB(), R.newId));
    old_.id = R.oldId;
    auto services = std::make_unique<FailingTakeoverServices>();
    services_ = services.get();
    services_->old = &old_;
    previousServices_ = core::setTakeoverServices(std::move(services));
    transfer::carryOverFlags() = {};
    transfer::carryOverFlags().blnSuccessful = true;
    platform::clock::fix(QDateTime(QDate(2015, 3, 2), QTime(9, 30)));
    Base::dialogs().onMsgBox = [this](const auto&) { Base::dialogs().msgBoxAnswers.push_front(core::kBtnOK); };
  }
  void TearDown() override {
    core::setTakeoverServices(std::move(previousServices_));
    core::setFederalForms(std::move(previousFederal_));
    core::resetFormRecordsets();
    core::gProjDB().reset();
    schedules::resetScheduleState();
    platform::clock::release();
    Base::TearDown();
  }

  // Sets the column counts of the carried lists, as the build's layouts give them.
  virtual void listColumns() {}
  virtual std::int16_t resultValues() const { return static_cast<std::int16_t>(R.resultValues); }

  static void columns(const QString& key, int count) {
    schedules::Aufstellung* definition = schedules::scheduleState().gAufstellungen.Item(key);
    ASSERT_NE(definition, nullptr) << key.toStdString();
    definition->Data = QStringLiteral("1¦%1¦¦").arg(count);
  }
  void tick(std::initializer_list<const char*> groups) {
    for (const char* group : groups) services_->forms.push_back({true, QString(), QLatin1String(group)});
  }
  // The takeover of one return; the failures noted are those of this return, as in the run.
  bool takeOver() {
    services_->clearFailures();
    return core::cantonLayer().KantonDatenuebernahme(R.oldId, R.newId, false);
  }

  core::ValueArrays freshArrays() const {
    return {core::ValueArray(650), core::ValueArray(350), core::ValueArray(resultValues()), core::ValueArray(550),
            core::ValueArray(59)};
  }

  // Last year's page of the group with the values `fill` sets, with a state unless `recorded`
  // is false.
  void oldPage(const QString& group, int page, const std::function<void(core::ValueArrays&)>& fill, bool recorded = true) {
    core::ValueArrays& arrays = core::valueStore().pages;
    arrays.clear();
    fill(arrays);
    const QString stored =
        core::MakeMemo(core::valueStore().gFieldSep, false, static_cast<std::int16_t>(page), {650, 350, resultValues(), 550, -1});
    old_.formulare[static_cast<std::size_t>(page)][group.toLower()] = core::fnEnDeCr(stored);
    if (recorded) old_.zustand[static_cast<std::size_t>(page)][group.toLower()] = core::fnEnDeCr(QStringLiteral("E "));
    arrays.clear();
  }
  // Last year's schedule content, rows of TAB-separated cells.
  void oldSchedule(const QString& key, const QStringList& rows) {
    QString content = QString::number(rows.size()) + kBar + kBar;
    for (const QString& row : rows) content += row + kBar;
    old_.aufstellung[key.toLower()] = core::fnEnDeCr(content);
  }

  // Last year's page with the values "A012=text" (kinds A, N, R and D), with a state.
  void oldValues(const char* group, int page, const QStringList& values) {
    oldPage(QLatin1String(group), page, [&](core::ValueArrays& v) {
      for (const QString& value : values) {
        const int index = value.mid(1, 3).toInt();
        const QString text = value.mid(5);
        switch (value.at(0).toLatin1()) {
          case 'A': v.VA(page, index) = text; break;
          case 'N': v.VN(page, index) = text; break;
          case 'R': v.VR(page, index) = text; break;
          default: v.VD(page, index) = text; break;
        }
      }
    });
  }
  // The filled values of the new page as "A012=text"; "not stored" when it was not.
  QStringList carried(const QString& group, int page) const {
    const auto stored = newPage(group, page);
    return stored ? filled(*stored, page) : QStringList{QStringLiteral("not stored")};
  }

  // The new page of the group as saved, or nothing.
  std::optional<core::ValueArrays> newPage(const QString& group, int page) const {
    const auto rows = testing_support::must(
        core::gProjDB()->select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                {QString(QChar(u'A' + page)) + QString::number(R.newId), group}));
    if (rows.rows.empty()) return std::nullopt;
    core::ValueArrays arrays = freshArrays();
    core::Parse(core::fnEnDeCr(rows.rows.front().at(0).toString()), core::valueStore().gFieldSep,
                static_cast<std::int16_t>(page + 1), {}, arrays);
    return arrays;
  }
  // Every non-empty value of the page as "A012=text", in kind and index order.
  static QStringList filled(const core::ValueArrays& arrays, int page) {
    QStringList out;
    const std::pair<char, const core::ValueArray*> kinds[] = {{'A', &arrays.VA}, {'N', &arrays.VN}, {'R', &arrays.VR}, {'D', &arrays.VD}};
    for (const auto& [kind, array] : kinds) {
      int i = 0;
      for (const QString& value : array->row(page)) {
        if (!value.isEmpty()) out << QStringLiteral("%1%2=%3").arg(kind).arg(i, 3, 10, QLatin1Char('0')).arg(value);
        ++i;
      }
    }
    return out;
  }
  // The new schedule's rows, each a TAB-separated text; none when nothing was stored.
  static QStringList newSchedule(const QString& key) {
    const auto rows = testing_support::must(core::gProjDB()->select(
        QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"), {R.newId, key}));
    if (rows.rows.empty() || rows.rows.front().at(0).isNull()) return {};
    QStringList fields = core::fnEnDeCr(rows.rows.front().at(0).toString()).split(kBar);
    fields = fields.mid(2);
    if (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    return fields;
  }
  // The dates in UEBERNAHME; the blank row of a fresh database is none.
  static QStringList stamps() {
    QStringList dates = stampRows();
    dates.removeIf([](const QString& date) { return date.trimmed().isEmpty(); });
    return dates;
  }
  // The date of every row of UEBERNAHME, a blank one included.
  static QStringList stampRows() {
    QStringList dates;
    for (const auto& row :
         testing_support::must(core::gProjDB()->select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid"))).rows)
      dates << row.at(0).toString();
    return dates;
  }
  // Makes the rows of UEBERNAHME those of the dates.
  static void setStamps(const QStringList& dates) {
    testing_support::must(core::gProjDB()->execute(QStringLiteral("DELETE FROM UEBERNAHME")));
    for (const QString& date : dates)
      testing_support::must(core::gProjDB()->execute(QStringLiteral("INSERT INTO UEBERNAHME (Datum) VALUES (?)"), {date}));
  }

  static constexpr QChar kBar{0xA6};

  transfer::OldReturnRows old_;
  FailingTakeoverServices* services_ = nullptr;

 private:
  std::unique_ptr<core::TakeoverServices> previousServices_;
  std::unique_ptr<core::FederalForms> previousFederal_;
};

}  // namespace canton_testing
