#pragma once

#include <QString>

#include <cstdint>
#include <span>

// The command keys of the dispatcher in the order they are compared, each with its action.
namespace shell {

// How a target is shown around the open page.
enum class CallRule : std::uint8_t {
  Plain,         // shown as it is
  BrowserFirst,  // without an open return the browser first; it ends when none was chosen or a page opened
  KeepPage,      // page and master data saved first, the page stays open
  CloseReturn,   // page and return closed before and after
};

// Which right a key needs, whatever reaches the dispatcher.
enum class CommandRight : std::uint8_t {
  None,
  Administrator,   // user mode and administrator
  ChangePassword,  // user mode and the right to change the password
  NotRestricted,   // no user who is not the administrator
  Deadlines,       // the deadline right
  Internal,        // internal mode
  InternalTest,    // internal mode and the test environment
};

enum class CommandAction : std::uint8_t {
  Nothing,
  NotAvailable,     // a function this version does not have: the user is told so
  BatchMode,        // the batch browser in mode `value`
  ImpExpDialog,     // the import and export dialog in mode `value`
  LetterEditor,     // the letter editor for gTemplateKind `value`
  ListWindow,       // the list window for gTemplateKind `value`
  DeadlineBrowser,
  DeadlineBrowserReload,  // and the master data again with a page open
  ImportBarcode,
  Sperren,
  DbAkt,
  Passwort,
  Benutzer,
  BenutzerGruppen,
  DbPfadDel,
  DbPfad,
  AdrExp,
  WordSerienbrief,
  Faktura,
  VorgFakt,
  DruckMitForm,
  DruckPdf,
  InstallPdf,
  DruckAufForm,
  EpsonDruck,
  Schacht,
  ErfGrd,
  Optionen,
  Backup,
  Tips,
  Wegleitung,
  WegleitungUJ,
  Trbl,
  Support,
  DbRep,
  AdrImpCsv,
  Rechner,
  Info,
  Handbuch,
  MerkblattPC,
  MerkblattFristen,
  WebUpdate,
  NetViewer,
  Online,
  PrSetup,
  Neukunden,
  Kundendaten,
  Firma,
  Sach,
  Mandat,
  Steuerfuss,
  FristenAnschrift,
  Berechnung,
  SelektionBehoerde,
  FehlUnt,
  EmpfangSel,
  Neubewertung,
  AktualVorjahr,
  AktualVorjahr2,
  AktualVorjahrUJ,
  WasNeu,
  Exit,
  FormDelete,
  TestTool,
};

struct CommandEntry {
  const char* key;  // upper case
  CommandAction action;
  std::int16_t value;  // the mode or template kind; for TestTool 1 = with random numbers
  CallRule rule;
  bool tail;  // the common tail runs afterwards (EXIT runs it only with a page open)
  CommandRight right;
};

std::span<const CommandEntry> CommandTable();
// The first entry whose key equals the upper-cased key; nothing for any other key.
const CommandEntry* FindCommand(const QString& upperKey);

}  // namespace shell
