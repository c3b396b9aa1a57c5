#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// What a federal form calculation reads besides the value arrays it computes: the build, the
// open sheet, the master data, the other forms' hand-over records and the language texts.
// The production context reads the open return; tests hand in tables.
namespace federal {

class CalcContext {
 public:
  virtual ~CalcContext() = default;

  QString canton;                 // the build's canton code
  std::int16_t year = 0;          // the program year
  bool capitalCompany = false;    // the return is a capital company's
  std::int16_t daysPerYear = 360;  // days of a year for period day counts
  QString group;                  // the open sheet's group ("SS0", "VTA")
  QString formCode;               // the open form's code ("SS", "VS")
  QString pageLetter;             // the open page's letter
  bool pageWindowOpen = false;
  std::int16_t yearShort = 0;             // the program year's last two digits
  bool partnership = false;               // the return is a partnership's
  std::int16_t participationSheets = 0;   // highest continuation-sheet number of the lists AB and NA
  QString netProfit;                      // the profit a canton layer handed over, "" when none

  // A master-data value of the open return by column name; "" when the return has none.
  virtual QString master(const QString& column) const = 0;
  // The letter-address line 0 … 4.
  virtual QString addressLine(int line) const = 0;
  virtual QString municipality() const = 0;
  virtual QString socialSecurityNumber() const = 0;
  virtual bool hasSpouse() const = 0;
  // Item n (from 1) of the last saved hand-over record of the group's page.
  virtual QString handOver(const QString& group, int page, int item) const = 0;
  // All items of that record, item 1 first.
  virtual QStringList handOverItems(const QString& group, int page) const = 0;
  // That record as it is stored: each item followed by the field separator.
  virtual QString handOverRecord(const QString& group, int page) const = 0;
  // The text of a language-file key in the user's language.
  virtual QString text(const QString& key) const = 0;
};

// The context of the open return and page.
std::unique_ptr<CalcContext> openReturnContext();

}  // namespace federal
