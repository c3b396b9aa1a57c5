#pragma once

// The browser's jobs of the import modes: mode 3 lists the returns of an export file, mode 1
// those of the client database of a previous data folder; continue imports the marked rows.
namespace transfer {

class frmBackDatsImpExpBlaettern;

// Prepares the source of modes 1 and 3 and lists it; a source that is no database with the
// tables of returns and clients is named in a message and lists nothing.
void PrepareImportSource(frmBackDatsImpExpBlaettern& browser);
// Imports the marked rows that are not hidden; the browser closes when done.
void ImportMandanten(frmBackDatsImpExpBlaettern& browser);

// Installs both jobs for modes 1 and 3.
void installImportJobs();

}  // namespace transfer
