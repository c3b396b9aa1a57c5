#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The page message tables of a form: per page A to D the lines of "<MMFPfad><form><page>err.txt"
// (Windows-1252). A line is three digits naming the hidden value (VD) of the page that shows
// the message, then its text; "xxxx" stands for the tax period, "yyyy" for the year before it
// and "indiquer le montant" for an amount.
namespace core {

using PageErrTexts = std::array<QStringList, 4>;

// The table the last ReadPageErrFile loaded.
PageErrTexts& gPageErrTexts();

// Empties the table and reads the four files of the form; an empty code means the current
// form. A missing or unreadable file leaves its page without lines.
void ReadPageErrFile(const QString& formCode);

// Writes line `line` of page `page`, completed, into its hidden value (main form's arrays when
// `mainForm`), or empties it when `show` is false. A line the table lacks, or whose first
// three characters name no hidden value of the page, writes nothing; in a file that exists it
// is reported once per run, with the file and line, in a message and the action log.
void SetPageMessage(bool show, int line, int page, bool mainForm, const QString& amount = {},
                    const QString& suffix = {}, const QString& prefix = {});

// An amount rounded to whole francs, thousands grouped with "'" ("12'345"); "" for a text
// that is no number.
QString swissWholeAmount(const QString& amount);

// Forgets which faulty lines were reported (between tests).
void resetPageMessageReports();

}  // namespace core
