#pragma once

#include <QString>

// The web update with the versions of the installed builds, and the check of the securities
// price list with its download offer.
namespace shell {

// Asks; on OK opens the web-update page and ends the program.
void StartWebUpdate();
// "NJ=<kind>", "&<canton>=D<version>.<form set>" for every installed build, "&lang=..", and
// the price-list date.
QString WebUpdateParams();
// "major.minor.revision" of a build program (the first three parts of its file version), else the text of
// "NotAvailable".
QString GetFileVersionText(const QString& file);
// "&KLV=" and the date of the price list; without its database the last day of the year before
// the program year.
QString KurslisteDatumParam(bool, bool);
// Whether the securities price list is available (Projekt.Kursliste); an outdated one leads
// to the download offer, whose Yes opens the download page and ends the program.
bool CheckKursliste();

// Ends the program: the main window unloads and the program exits.
void EndProgram();

}  // namespace shell
