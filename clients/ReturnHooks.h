#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// What the client layer needs of the windows and procedures above it: the main window, the
// page window, the browser and the shell's return lifecycle. The build's start routine
// installs the real ones; until then (and in tests) the defaults here apply.
namespace clients {

// The client and return browser as a save sees it.
class Browser {
 public:
  virtual ~Browser() = default;
  // Adds 1 to the count of listed returns (AnzahlSt).
  virtual void addToCount() = 0;
  // Appends one row of cells to the grid and makes it the current row.
  virtual void appendCurrentRow(const QStringList& cells) = 0;
};

// The browser's highest client number, which the browser fills.
std::int32_t& gHighestClientNo();

// Records the calls until the browser window is built.
class RecordingBrowser final : public Browser {
 public:
  int AnzahlSt = 0;
  std::vector<QStringList> rows;
  void addToCount() override { ++AnzahlSt; }
  void appendCurrentRow(const QStringList& cells) override { rows.push_back(cells); }
};

// The open form page as the overwrite dialog changes it.
class PageWindow {
 public:
  virtual ~PageWindow() = default;
  // Sets or clears the link bit of the field's hidden value of the page: set while the value
  // holds the link state "1" (or the flag is true), else cleared; an empty value stays empty.
  virtual void LinkedFieldsAdaptVD(bool isGH, std::int16_t selVD, std::int16_t bit, std::int16_t pageIndex,
                                   bool flag);
  // Recolours the linked fields and redraws the page.
  virtual void LinkedFieldsColorChange() {}
};

struct ReturnHooks {
  // Releases the open return (closes the recordsets, forgets the open id, clears the value
  // arrays and the hand-over cache); the flag keeps the current menu entry. Default: ClearReturn.
  std::function<void(bool keepMenu)> ClearAll;
  // Refreshes the captions of the repeatable federal forms. Default: nothing.
  std::function<void(std::int16_t mode)> AddFederalForms;
  // Sets the main window's tax-debt label: its caption and its value.
  std::function<void(const QString& caption, const QString& value)> setSteuerschuld;
  // Waits one second before a retry (Pau_se). Default: one second of the clock.
  std::function<void()> pause;
  std::shared_ptr<Browser> browser;
  std::shared_ptr<PageWindow> pageWindow;
};

ReturnHooks& returnHooks();
// The defaults: a recording browser, a page window that only adapts the hidden value.
void resetReturnHooks();

// Runs ClearAll through the hook, or ClearReturn when none is installed.
void ClearAll(bool keepMenu);
void AddFederalForms(std::int16_t mode);
void Pau_se();
Browser& browser();
PageWindow& pageWindow();

// The part of ClearAll that releases the open return: the recordsets closed, gOpenReturnId
// and its companions erased, the value arrays cleared, gUebergabeForms released.
void ClearReturn(bool keepMenu);

}  // namespace clients
