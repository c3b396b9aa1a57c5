#pragma once

// What the company windows share that weigh the canton and municipal taxes against a minimum
// tax on real estate (SH, and the BL and TI windows that differ from it): the municipality
// list with the canton multiplier, and the print-out.
namespace canton {

class frmBerechnung;

// Fills the municipality list of the client's canton and year with the loader row of the
// canton (name, the municipal multiplier of its type, the id; two empty columns), preselects
// the return's municipality and answers the canton multiplier as a fraction (the stored one
// divided by 100; 0 without a row). A failing query is reported and leaves the list empty.
double GemeindenLadenMitKantonsfuss(frmBerechnung& w);

// The report of rows 1 to 30: head, addresses and days, the participation deductions when
// above 0, profit, capital, the simple state tax and its shares, the total, the tax value and
// minimum tax of the real estate, the burdens; printed at once or previewed. True when it went
// to the printer.
bool DruckenMitGrundstueckMinimalsteuer(frmBerechnung& w, bool printOnly);

}  // namespace canton
