#pragma once

#include "import/CommuneChooser.h"
#include "import/ExportFile.h"
#include "import/Wildcards.h"
#include "platform/Database.h"
#include "platform/Transaction.h"

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <optional>

// Stores the values of one import run into a client database: finds or creates each
// client's record and return, writes every known tag into its column (texts scrambled as the
// program stores them), and chooses the tax commune after every index line. Each index line
// and each client block is one transaction; none is open while the user is asked.
namespace clientimport {

class ClientImport final : public ExportSink {
 public:
  using LogSink = std::function<void(const QString& text)>;

  ClientImport(platform::Database& db, Wildcards& wildcards, CommuneChooser& chooser, LogSink log);

  void setYearCode(int code) override { yearCode_ = code; }
  void indexLineRead(int client, const QStringList& fields) override;
  std::optional<QString> importField(const QString& value, const QString& table, int number, int client) override;
  void indexLineDone(int client) override;
  void clientBlockStarted(int client) override;
  void log(const QString& text) override { log_(text); }

  // Commits what the run has stored; the cause when that failed.
  std::optional<QString> finish();

  // The case worker the settings name for new returns (empty: none named).
  void setCaseWorkerSetting(const QString& id) { caseWorkerSetting_ = id; }

  // The clients the run created, found and updated, and those with a value it could not store.
  struct Counts {
    int created = 0;
    int updated = 0;
    int refused = 0;
  };
  Counts counts() const;

 private:
  struct Ids {
    qint64 client = 0;  // SteuerPflID
    qint64 ret = 0;     // SteuerPfVlID
  };
  enum class Record { Client, Return };
  // Who an index line describes, to tell a stored client apart from another person.
  struct Identity {
    QString name;
    QString firstName;
    QString ahv;
    QString birthDate;  // dd.mm.yyyy
  };

  std::optional<QString> ensureTransaction();
  void commit();
  std::optional<QString> ensureRecords(int client);
  std::optional<QString> storeField(const QString& value, const QString& table, int number, int client);
  std::optional<qint64> CreateSteuerPfl(int client, QString& failure);
  bool samePerson(const QVariantList& stored, const Identity& incoming) const;
  std::optional<QString> newClientNumber(int client, QString& failure);
  std::optional<QVariant> caseWorker(QString& failure);
  std::optional<qint64> CreateSteuerPflV(int client, qint64 steuerPflId, QString& failure);
  std::optional<QString> setColumns(Record record, const Ids& ids, const std::vector<std::pair<QString, QVariant>>& values);
  std::optional<QString> storeText(Record record, const Ids& ids, const QString& column, const QString& value);
  void logClient(int client, const QString& text);

  std::optional<QString> storeAhv(const Ids& ids, const QString& value, int client, bool partner);
  std::optional<QString> storeDate(Record record, const Ids& ids, const QString& column, const QString& label,
                                   const QString& value, int client);
  std::optional<QString> storeReturnType(const Ids& ids, const QString& value, int client);
  std::optional<QString> storeCivilStatus(const Ids& ids, const QString& value, int client);
  std::optional<QString> SetAddressLine1(const Ids& ids, int client);
  std::optional<QString> storeConfession(const Ids& ids, const QString& column, const QString& label,
                                         const QString& value, int client);

  std::optional<qint64> communeOf(const QString& place, const QString& postcode);
  void AssignCommune(int client);

  platform::Database& db_;
  Wildcards& wildcards_;
  CommuneChooser& chooser_;
  LogSink log_;
  std::optional<platform::Transaction> transaction_;
  std::map<int, Ids> ids_;
  std::map<int, Identity> identities_;
  std::set<int> created_;
  std::set<int> updated_;
  std::set<int> refused_;
  std::optional<std::set<qint64>> usedNumbers_;  // the clients' numbers, read once
  QString caseWorkerSetting_;
  std::optional<QVariant> caseWorker_;  // chosen at the first new return

  int yearCode_ = 0;
  QString displayName_;
  QString postcode_;
  QString place_;
  QString clientSurname_;   // scrambled
  QString partnerSurname_;  // scrambled
  std::map<int, QString> cantons_;  // by client: the canton of its index line
  QChar language_;
  bool married_ = false;
  bool female_ = false;
};

}  // namespace clientimport
