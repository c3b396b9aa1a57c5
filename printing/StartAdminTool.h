#pragma once

// The set-up of the PDF printer: the program writes PDF itself, so there is nothing to install
// and no administration tool to start.
namespace printing {

// At start-up (not interactive) nothing is asked; on request the notice that PDF output is
// built in is shown.
void StartAdminTool(bool interactive);

}  // namespace printing
