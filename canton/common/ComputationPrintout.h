#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace printing {
class BerichtForm;
class ReportDocument;
}  // namespace printing

namespace canton {

// The provisional computation of a tax computation window laid out in the report window: the
// portrait page, the foot "Provisorische Rechnung unter Vorbehalt" in Arial 8 and the body font
// every window's print-out shares; each row is a table of one line in one of the column formats.
class ComputationPrintout {
 public:
  struct Margins {
    std::int32_t left = 0;
    std::optional<std::int32_t> top;
    std::optional<std::int32_t> right;
  };
  // The column formats of the print-outs: title and canton, address columns, the two column
  // captions, the amount rows and amount rows under a wider caption.
  static const QString kTitle;
  static const QString kAddress;
  static const QString kCaptions;
  static const QString kRow;
  static const QString kWideRow;

  // Loads the report window with the copies and paper bin of the print settings and starts the
  // document; nothing when the window cannot load, its reason then shown.
  static std::optional<ComputationPrintout> open(const Margins& margins);

  printing::ReportDocument& doc() { return *doc_; }
  void row(const QString& format, const QString& cells);
  void blank(int lines);
  void bold(bool on);
  // Ends the document, prints it (a failure shown) or previews it, and unloads the report
  // window; true when it went to the printer.
  bool finish(bool printOnly);

 private:
  ComputationPrintout(printing::BerichtForm& report, printing::ReportDocument& doc) : report_(&report), doc_(&doc) {}
  printing::BerichtForm* report_;
  printing::ReportDocument* doc_;
};

// Whether a shown amount is above 0; a text that is no amount counts as 0.
bool positiveAmount(const QString& shown);

// Runs a window's print-out; a failure on the way shows the printer's error box and gives false.
bool printShowingErrors(const std::function<bool()>& print);

class frmBerechnung;

// How a head lays out the addresses and the empty lines around them. By default the
// representative's lines come first in the address format, then the client's in its second
// column; `addressPairs` puts each representative line beside the client's line of the same
// number in one row instead.
struct ComputationHeadLayout {
  QString addressFormat = ComputationPrintout::kAddress;
  bool addressPairs = false;
  // Empty lines between the title and the kind of company.
  int blanksBeforeArt = 1;
  int blanksBeforeAddress = 5;
  int blanksBeforeDays = 5;
  int blanksAfterCaptions = 1;
};

// The head of a company window's print-out: the title with the year and canton, the kind of
// company, the letter addresses, the days of tax liability and the two column captions.
void PrintCompanyHead(ComputationPrintout& out, const frmBerechnung& w, const ComputationHeadLayout& layout = {});
// The head up to the days of tax liability, with the kind of taxpayer given.
void PrintComputationHead(ComputationPrintout& out, const frmBerechnung& w, const QString& art,
                          const ComputationHeadLayout& layout = {});
// The bold captions of the state and the federal column, then `blanksAfter` empty lines.
void PrintColumnCaptions(ComputationPrintout& out, const frmBerechnung& w, int blanksAfter = 1);
// The tail: the simple state tax, its shares, the burdens and the total; `beforeBurdens`
// prints the build's rows between the shares and the burdens, each followed by an empty line.
void PrintCompanyTotals(ComputationPrintout& out, const frmBerechnung& w, const std::function<void()>& beforeBurdens = {});
// The bold burdens of canton and federation, the federal burden and the total.
void PrintBurdens(ComputationPrintout& out, const frmBerechnung& w);

}  // namespace canton
