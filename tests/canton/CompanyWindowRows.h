#pragma once

#include <optional>
#include <ostream>
#include <vector>

// The company window of each build as its checks see it: the build's master data and record,
// and tables of what is typed into the window and what it then shows.
//
// The window is addressed by names: "VN0" … "VN9", "VR0" … "VR10", "txt0" … "txt14",
// "L0" … "L20" (Label1 and the further labels), "SSCheck1", "SSCheck2", "SSOption1",
// "SSOption2", "Cmbo", "Hinweis", or any control's object name. Set, a field takes the text; a
// box or option "1" or "0", or "click" to click it. Read, a field, label or box gives its text,
// and a suffix reads more: ".checked", ".visible" (to the window), ".hidden".
// Further names stand for the window's state:
//   "Gemeinde"     set: the municipality list holds the one row of cells given ("a|b|c"), chosen
//   "Cmbo.index"   the chosen row of the list (set: chooses it);  "Cmbo.rows" its rows
//   "Cmbo.text"    the chosen name (set: chooses the row of that name)
//   "Cmbo.cell:R:C", "Cmbo.header:C"  a cell and a column caption of the list
//   "@name"        set: the window's property of that name, a number
//   "rate.profit", "rate.capital"  the rates of the last computation
//   "title"        the window's title
//   "saved"        the master-data saves so far, each the row's saved columns, joined by ","
//   "messages"     the number of messages shown so far;  "named:N" 1 when the last one holds
//                  the computation's name of input N
//   "VR.empty"     1 when every result VR(0) … VR(10) is empty
//   "check"        set: ticks the box or option of the name given
//   "Cmbo.list"    the list's rows, cells joined by "|", rows by ";"
//   "answers"      set: the number of messages to come, each answered with 1
//   "close"        set: "accept" or "reject" closes the window as OK or cancel do
//   "saves.fail"   set: the master-data saves fail and put back the values given, noted as a
//                  save is
//   "message.has:Text"  1 when the last message holds the text
//   "master:Column"  a master-data value, a flag as 0 or 1 (set: of the kind the row gives it)
//   "sql"          set: a statement on the client database
//   "flag:Name"    set: "1" or "0" for the project's flag of the return ("Korporation")
//   "record:Group" set: the record of the group's page A, its items joined by "|"; "record"
//                  that of the main return
// An expected text may hold "{name}", replaced by what the name reads, and "{$Key}", the
// language file's text of the key.
namespace canton_testing::company_window {

struct Field {
  const char* name;
  const char* text;
};

// A master-data value the window reads.
struct Master {
  enum class Kind { Text, Flag, Amount };
  const char* column;
  const char* value;
  Kind kind = Kind::Text;
};

// What a step asks of the computation after it has set its fields.
enum class Compute { No, Computes, Refused };

// Fields set, then perhaps computed, then read.
struct Step {
  std::vector<Field> set = {};
  Compute compute = Compute::No;
  std::vector<Field> expect = {};
};

// A window opened after the fields `before` are set ("record", "master:…", "sql", "flag:…"), and
// the steps taken on it.
struct Opening {
  const char* name;
  std::vector<Field> before = {};
  std::vector<Step> steps = {};
};

// A table of cases typed into one window: the inputs are set in order (an input given as
// nullptr is left as it stands), the window computes, and the outputs are read; each case gives
// the values of both in order, and may read more. On a window per case, inputs that are set
// before a window opens ("record", "master:…") are set before it opens.
struct Example {
  const char* name;
  std::vector<const char*> in;
  std::vector<const char*> out;
  std::vector<Field> also = {};
};
struct Examples {
  std::vector<const char*> in;
  std::vector<const char*> out;
  std::vector<Example> cases;
  std::vector<Field> before = {};   // set before the window opens, as an Opening's
  std::vector<Field> prepare = {};  // set once the window is open, before the cases
  std::vector<Field> always = {};   // read after every case
  // Each case on a window of its own; otherwise one window takes them in turn.
  bool windowPerCase = false;
};

// A record of the main return read into a fresh window: the items given, and the outputs.
struct Record {
  const char* name;
  std::vector<const char*> items;
  std::vector<const char*> out;
};
struct Reading {
  std::vector<Field> onLoad = {};  // read once the row's own record is loaded
  std::vector<const char*> visible = {};
  std::vector<const char*> hidden = {};
  std::vector<const char*> out = {};
  std::vector<Record> records = {};
};

// An amount too large typed into a field: the one message names it, by the computation's name
// of the input or by the text of the named label, and the results are emptied.
struct TooLarge {
  const char* field;
  int input = -1;                  // EingabeName(input); -1: the label names it
  const char* label = nullptr;     // nullptr: the text names it
  const char* text = nullptr;
  std::vector<const char*> emptied = {};  // results beyond VR(0) … VR(10) emptied as well
};

// A print-out of the window as it stands after the fields are set: its lines in order, lines it
// does not hold, and its number of pages (0: not counted).
struct Print {
  const char* name;
  std::vector<Field> set;
  std::vector<const char*> lines;
  std::vector<const char*> absent = {};
  std::vector<const char*> present = {};  // anywhere
  int pages = 0;
};
struct Printing {
  std::vector<Field> prepare = {};
  std::vector<Print> prints = {};
  // Each print on a window of its own, what is set before a window opens set first.
  bool windowPerPrint = false;
};

// The print run loading the window unseen for the open return after the fields are set (those
// set before a window opens) and printing it: the print-out's lines in order and lines it does
// not hold; or, where the inputs are refused, nothing printed and one message holding `refused`.
struct PrintRun {
  const char* name;
  std::vector<Field> before;
  std::vector<const char*> lines = {};
  std::vector<const char*> absent = {};
  const char* refused = nullptr;
};

struct CompanyWindowRow {
  const char* kanton;
  std::vector<Master> master;
  std::vector<const char*> record;          // the items of the main return's record
  std::vector<const char*> savedColumns = {};  // the master-data columns a save is noted with
  const char* savedSeparator = "";
  std::vector<const char*> clientDb = {};   // statements on a fresh client database
  const char* clientKanton = nullptr;       // the client's canton and year, where the list needs them
  const char* clientJahr = nullptr;
  std::optional<int> language = std::nullopt;  // Projekt::Language where the build sets it
  Reading reading = {};
  std::vector<Examples> examples = {};
  // The computation refuses other cantons: it leaves the window as it stands.
  bool otherCantonUntouched = true;
  // Amounts too large: the value typed and the fields.
  const char* tooLargeValue = "1e40";
  std::vector<TooLarge> tooLarge = {};
  // A stored record with an item too large: the window opens with the item as it stands.
  std::vector<Opening> oversizeRecord = {};
  // The boxes clicked, saved and read on opening again.
  std::vector<Opening> boxes = {};
  Printing printing = {};
  // The print runs, in turn; the windows they load save nothing.
  std::vector<PrintRun> printRuns = {};
  // The pictures for the developer: the fields set, then the file of each tab in turn.
  std::vector<Field> screenshotSet = {};
  std::vector<const char*> screenshots = {};
  const char* screenshotPrintout = nullptr;
  const char* screenshotList = nullptr;  // the municipality list opened
  // The project's flags of the return set for the window ("Kapital"); the others are off.
  std::vector<const char*> projectFlags = {};
};

const std::vector<CompanyWindowRow>& rows();

inline void PrintTo(const CompanyWindowRow& row, std::ostream* out) { *out << row.kanton; }

}  // namespace canton_testing::company_window
