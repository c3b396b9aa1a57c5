#pragma once

// What the carry-over of each build's previous-year demo return at the first start leaves in
// the new return: the forms the window ticks, the stored pages' values and the schedules' rows.
// One row per build.

#include "core/ValueString.h"

#include <ostream>
#include <vector>

namespace canton_testing::carry_over {

// A value of a stored page: its kind ('N' amounts, 'A' texts, 'D' hidden values), index and text.
struct Cell {
  char kind;
  int index;
  const char* value;
  const char* why = nullptr;
};

// A page of the new return, which the carry-over must have stored, read into the page row
// `row` (1 for page A) with the field counts `counts` (by default the page's own).
struct StoredPage {
  const char* group;
  const char* letter;
  std::vector<Cell> cells = {};
  int row = 1;
  core::ValueCounts counts = {};
};

// A schedule of the new return: its rows as they stand, or texts it holds and lacks.
struct Schedule {
  const char* key;
  std::vector<const char*> rows = {};
  std::vector<const char*> holds = {};
  std::vector<const char*> lacks = {};
};

// A picture of a page of the new return for the developer.
struct Picture {
  const char* page;
  const char* name;
};

struct CarryRow {
  const char* kanton;
  int type = 0;  // the new return's type; 0: not looked at
  std::vector<const char*> forms = {};     // forms the window ticks
  std::vector<const char*> notForms = {};  // forms it leaves unticked
  std::vector<StoredPage> pages = {};
  std::vector<std::vector<const char*>> notStored = {};  // group and letter of pages the carry-over leaves out
  std::vector<Schedule> schedules = {};
  // A page of the new return opened and one value of the open sheet.
  const char* reopenPage = nullptr;
  Cell reopened = {'N', 0, nullptr};
  const char* windowPicture = nullptr;  // the carry-over window
  std::vector<Picture> pictures = {};
  bool switchProgram = false;  // the new return is opened through the program switch for its pictures
};

inline void PrintTo(const CarryRow& row, std::ostream* out) { *out << row.kanton; }

inline const CarryRow kCarried[] = {
    // Last year's closing values open this year's E0 sheets, the unlinked rates of the E2 sheet
    // stay unlinked, and the takeover leaves one mark.
    {.kanton = "BE",
     .forms = {"GHS", "E00", "E20", "E40"},
     .pages = {{"E00", "A", {{'A', 3, "Werkhalle"}, {'N', 0, "180000"}, {'N', 2, "20000"}, {'A', 9, "", "last year's place and date stay behind"}}},
               {"E01", "A", {{'N', 0, "60000"}}},
               {"E02", "A", {{'A', 3, ""}}},
               {"E20", "A", {{'D', 3, "0"}, {'A', 3, "ZH"}}},
               {"E40", "A", {{'A', 25, "ü"}}},
               {"GHS", "A", {{'A', 35, ""}}},
               {"GHS", "B", {{'A', 3, "Revisionsstelle Aaretal AG"}}}},
     .reopenPage = "E00 E0A",
     .reopened = {'N', 0, "180000"}},
    // Both columns of the loss table move on by one year; last year's results close them, the
    // flags stay where they were. EB 01: last year's closing values open the line; EB 02: the
    // thirds move on, the list keeps its lines with last year's release in the column of the
    // balance carried.
    {.kanton = "BL",
     .forms = {"GHS", "E10", "E20", "SA0"},
     .pages = {{"GHS", "D", {{'N', 17, "-12000"}, {'N', 18, "-11000"}, {'N', 19, ""},      {'N', 20, ""},      {'N', 21, "-9000"},
                             {'N', 22, "-8800"},  {'N', 23, "-15000"}, {'N', 24, "-14000"}, {'N', 25, "-4000"}, {'N', 26, "-3900"},
                             {'N', 27, "-30000"}, {'N', 28, "-29000"}, {'N', 29, "-20000"}, {'N', 30, "-21000"},
                             {'D', 3, "1", "a flag keeps its place"}, {'D', 7, "0", "the newest year's two values differ"},
                             {'A', 16, "Birsmatt"}}},
               {"GHS", "B", {{'A', 3, "Spritzguss und Formenbau"}}},
               {"E10", "A", {{'A', 5, "Spritzgussmaschinen"}, {'N', 0, "64000"}, {'N', 2, "80000"}, {'N', 5, "20"},
                             {'N', 8, "", "last year's closing values are not this year's"}}},
               {"E20", "A", {{'N', 60, "1500"}, {'N', 72, "900"}, {'A', 16, "Rückstellungen gemäss Aufstellung"}}}},
     .schedules = {{"E20E2AVA015", {"Garantierückstellung\t\t\t\t3000\t", "Prozessrisiko\t\t\t\t\t"}}},
     .pictures = {{"GHS GHD", "bl-carried-GHD.png"}}},
    // The loss lists of page B move on; the real-estate sheets keep their texts without amounts.
    {.kanton = "BS",
     .forms = {"GHS", "GL0", "WJ0", "SJ0", "AEA"},
     .pages = {{"GHS", "B", {{'N', 62, "-900"}, {'N', 63, "-800"}, {'N', 64, "-700"}, {'N', 65, "-600"}, {'N', 66, "-500"},
                             {'N', 67, "-400"}, {'N', 68, "-12000"}, {'N', 70, "-90"}, {'N', 71, "-80"}, {'N', 72, "-70"},
                             {'N', 73, "-60"}, {'N', 74, "-50"}, {'N', 75, "-40"}, {'N', 76, "-11000"}, {'N', 0, "400000"},
                             {'N', 1, "35000"}}, 2},
               {"GHS", "C", {{'N', 47, "170001"}}, 3},
               {"GL1", "A", {{'A', 6, "Parzelle 2 Birsweg"}, {'N', 0, "", "the amounts stay behind"}, {'D', 1, "0"}}},
               {"GL2", "A"},
               {"GL3", "A"}},
     .pictures = {{"GHS GHB", "bs-carried-GHB.png"}},
     .switchProgram = true},
    {.kanton = "GL",
     .forms = {"GHS"},
     .pages = {{"GHS", "D", {{'N', 0, "-25000"}, {'N', 1, "15000"}, {'N', 8, "-25000"}, {'N', 6, "52000"}, {'N', 14, "50000"},
                             {'D', 0, "0"}, {'D', 6, "0"}, {'A', 20, "", "last year's place and date stay behind"}}},
               {"GHS", "C", {{'A', 4, "31.12.2014"}, {'N', 0, "752000"}}},
               {"GHS", "A", {{'A', 7, "Zimmerei und Holzbau"}}}}},
    // The business year and the losses; the lists go along: the property whole, the debts
    // without their amounts (the amount box is not ticked).
    {.kanton = "GR",
     .pages = {{"GHS", "A", {{'A', 44, "01.01.2014"}, {'A', 45, "31.12.2014"}}, 1, {47, -1, -1, 10, -1}},
               {"GHS", "D", {{'N', 0, "8000"}, {'N', 5, "1000"}, {'N', 13, "1000"}}, 4, {40, 15, 3, 10, -1}}},
     .schedules = {{.key = "HJ0HJAVA104", .holds = {"Werkhofstrasse 4"}},
                   {.key = "SJVSJAVA000", .holds = {"Hypothek Werkhof"}, .lacks = {"180000"}}},
     .pictures = {{"GHS GHA", "gr-carried-GHA.png"}, {"GHS GHD", "gr-carried-GHD.png"}}},
    // The loss years move on by one with last year's results as the newest, the closing values of
    // the depreciation table open this year's, and the dates of pages B and C are a year later.
    {.kanton = "JU",
     .forms = {"GHS", "AAA"},
     .pages = {{"GHS", "C", {{'N', 38, "-40000"}, {'N', 39, "-25000"}, {'N', 40, ""}, {'N', 44, "-18000"}, {'N', 45, "-40000"},
                             {'N', 46, "-25000"}, {'N', 51, "-18000"}, {'D', 51, "", "both columns' newest losses are equal"},
                             {'A', 0, "31.12.2014"}}},
               {"GHS", "B", {{'A', 0, "31.12.2014"}}},
               {"GHS", "D", {{'N', 0, "250000"}, {'N', 1, "240000"}}},
               {"GHS", "A", {{'A', 6, "CH-670.3.044.044-4"}}},
               {"AAA", "A", {{'N', 11, "81000"}, {'N', 12, "8100"}}}},
     .pictures = {{"GHS GHC", "ju-carried-GHC.png"}}},
    // The participations stay behind; the loss table, the depreciation sheets (one without data
    // stored empty) and the activity's list go along.
    {.kanton = "LU",
     .forms = {"A00", "D3L"},
     .notForms = {"ABA"},
     .pages = {{"GHS", "D", {{'N', 0, ""}, {'N', 1, "100"}, {'N', 2, "200"}, {'N', 3, "300"}, {'N', 4, "400"}, {'N', 5, "500"},
                             {'N', 6, "600"}, {'N', 7, ""}, {'A', 0, "Buchhaltung durch Treuhand Seeblick AG"}, {'A', 6, ""}}, 4},
               {"A03", "A", {{'N', 9, "12000"}, {'A', 4, "Maschinen und Werkzeuge"}}},
               {"A09", "A"}},
     .schedules = {{.key = "GHSGHAVA017", .holds = {"Küchen- und Ladenbau"}}},
     .pictures = {{"GHS GHD", "lu-carried-GHD.png"}},
     .switchProgram = true},
    {.kanton = "NE",
     .type = 299,
     .forms = {"GHS", "ARS"},
     .pages = {{"GHS", "D", {{'N', 0, "-30000"}, {'N', 5, "-5000"}, {'N', 6, "140000"}, {'N', 13, "-5000"}, {'N', 14, "138000"},
                             {'D', 6, "0"}, {'A', 9, "", "last year's place and date stay behind"}, {'A', 10, "Boudry-les-Vignes"}}},
               {"GHS", "A", {{'A', 7, "Rue du Port 8"}, {'N', 0, "250000"}}},
               {"GHS", "C", {{'N', 0, "780000"}}},
               {"ARS", "A", {{'A', 1, "Vins blancs et rouges du Littoral"}}},
               {"ARS", "D", {{'A', 0, "Encavage propre"}, {'A', 43, ""}}}},
     .windowPicture = "ne-takeover.png"},
    // The loss table and form 6K's amounts and schedules; "Schuldbetrag übernehmen" is not
    // ticked: the debt and its interest start empty.
    {.kanton = "NW",
     .type = 323,
     .forms = {"GHS", "WJV"},
     .pages = {{"GHS", "D", {{'N', 6, "-250000", "last year's result before the offset is the newest year"}, {'N', 14, "-250000"},
                             {'D', 6, "", "equal columns: the right one still follows"}, {'A', 9, "Stans"},
                             {'A', 8, "", "last year's place and date stay behind"}}},
               {"GHS", "C", {{'N', 25, "500000"}}},
               {"WJV", "C", {{'A', 0, "Werkhalle Stans, Parzelle 1234"}, {'N', 69, "180000"}, {'N', 70, "175000"}, {'N', 71, ""}}},
               {"WJV", "D", {{'A', 44, ""}}}},
     .schedules = {{"WJVWJAVN066",
                    {"Namenaktien Titlis Bergbahnen AG\tCH0012345678\t\t\t\t",
                     "Kontokorrent Nidwaldner Kantonalbank\tCH93 0077 9000 7575 0001 0\t\t\t\t"}},
                   {"WJVWJBVN007", {"Nidwaldner Kantonalbank\t\t\t", "Hypothek Werkhalle\t\t1.5\t"}}},
     .windowPicture = "nw-takeover.png"},
    // Both rows of the loss table move on by one year; form 6's closing values open its rows;
    // the lists keep their lines, the debt amounts go without "Schuldbetrag übernehmen", the
    // securities lose their amounts.
    {.kanton = "SH",
     .forms = {"GHS", "AA0", "SJV", "WJV"},
     .pages = {{"GHS", "D", {{'N', 0, "-40000"}, {'N', 1, "-25000"}, {'N', 2, ""},       {'N', 3, "-12000"}, {'N', 4, ""},
                             {'N', 5, "-9000"},  {'N', 6, "-18000"}, {'N', 8, "-39000"}, {'N', 9, "-24000"}, {'N', 10, ""},
                             {'N', 11, "-11500"}, {'N', 12, ""},     {'N', 13, "-8800"}, {'N', 14, "-17500"},
                             {'D', 0, "1", "the flags move with their years"}, {'D', 3, "1"},
                             {'D', 6, "0", "the newest year's two values differ"}, {'A', 14, "Rheinhalde"}}},
               {"GHS", "A", {{'A', 36, "Rheinhalde Präzisionstechnik AG"}, {'A', 32, "", "last year's place and date stay behind"}}},
               {"GHS", "B", {{'N', 0, "", "last year's amounts are reset"}}},
               {"AA0", "A", {{'A', 8, "Maschinen"}, {'N', 0, "200000"}, {'N', 4, "64000"}, {'N', 1, ""}}}},
     .schedules = {{"SJVSJAVA000",
                    {"Randen Bank\t\tRheinhalde\t\t\t", "Hypothek Werkhalle\t1.75\t30.06.2016\t\tGrundpfand\t",
                     "Munot Leasing AG\t\tSchaffhausen\t\t\t", "Leasing CNC-Zentrum\t3\t31.12.2015\t\t\t"}},
                   {"WJVWJAVN088",
                    {"Aktien Munot Holding AG\t1234567\t\t\t\tRanden Bank\t", "Kontokorrent Randen Bank\t\t\t\t\tRanden Bank\t"}}},
     .pictures = {{"GHS GHD", "sh-carried-GHD.png"}}},
    // The loss lists move by one year, last year's computed results closing them; EB-10's and
    // EB-11's closing values open the rows; EB-12's one captured sheet with its texts, the nine
    // others stored empty; EB-16's canton codes stay, the amounts go.
    {.kanton = "SO",
     .forms = {"E00", "E10", "E20", "S00"},
     .pages = {{"GHS", "B", {{'N', 42, "30000"}, {'N', 43, "25000"}, {'N', 44, "20000"}, {'N', 45, "15000"}, {'N', 46, "10000"},
                             {'N', 47, "5000"},  {'N', 48, "40000"}, {'N', 49, "12000"}, {'N', 50, "9000"},  {'N', 51, "7000"},
                             {'N', 38, "6000"},  {'N', 39, "5000"},  {'N', 40, "3000"},  {'N', 41, "2000"},  {'N', 27, "150000"},
                             {'N', 0, ""},       {'N', 36, ""}}},
               {"GHS", "A", {{'A', 21, "Aaretal Bank", "a kept text"}}},
               {"E00", "A", {{'A', 4, "Maschinen und Anlagen"}, {'N', 0, "48000"}, {'N', 3, "12000"}, {'N', 11, "24000"},
                             {'N', 14, "6000"}, {'N', 9, ""}, {'N', 10, ""}, {'N', 20, ""}}},
               {"E00", "B", {{'N', 0, "9000"}, {'N', 3, "3000"}, {'A', 4, "Werkzeuge"}}},
               {"E10", "A", {{'A', 3, "Garantierückstellung Brückenbau"}, {'N', 3, "20000"}, {'N', 8, "8000"}, {'N', 2, ""}}},
               {"E10", "B", {{'N', 49, "4000"}}},
               {"E20", "A", {{'A', 6, "Beat Rüfenacht"}}},
               {"E21", "A", {{'A', 5, ""}}},
               {"E22", "A", {{'A', 5, ""}}},
               {"E23", "A", {{'A', 5, ""}}},
               {"E24", "A", {{'A', 5, ""}}},
               {"E25", "A", {{'A', 5, ""}}},
               {"E26", "A", {{'A', 5, ""}}},
               {"E27", "A", {{'A', 5, ""}}},
               {"E28", "A", {{'A', 5, ""}}},
               {"E29", "A", {{'A', 5, ""}}},
               {"S00", "A", {{'A', 2, "SO"}, {'A', 3, "BE"}, {'A', 21, ""}, {'N', 1, ""}}}},
     .pictures = {{"GHS GHB", "so-carried-GHB.png"}}},
    // The depreciation's loss table moves on by a year; the securities sheets follow, one last
    // year lacked stored empty; the debts come without their amounts unless the window says so.
    {.kanton = "SZ",
     .type = 275,
     .forms = {"GHS", "AAA", "WJ0", "SJ0"},
     .pages = {{"AAA", "B", {{'N', 0, "28000"}, {'N', 2, "12000"}, {'N', 4, "18000"}, {'N', 6, "25000"}, {'N', 7, "22000"},
                             {'N', 16, "-45000"}, {'N', 17, "-40000"}, {'D', 3, "1"}, {'D', 4, "0"}, {'D', 7, "0"}}},
               {"AAA", "A", {{'A', 2, "Werfthalle Einrichtungen"}, {'N', 0, "210000"}, {'N', 30, "31500"}}},
               {"GHS", "C", {{'N', 0, "650000"}}},
               {"GHS", "D", {{'A', 15, "", "last year's place and date stay behind"}}},
               {"WJ0", "B", {{'A', 2, "2 %"}, {'A', 3, ""}, {'A', 72, "D"}, {'N', 0, ""}}},
               {"WJ0", "A", {{'A', 2, ""}}},
               {"WJ3", "A"},
               {"AK3", "A"},
               {"SJ0", "A", {{'A', 5, "Hypothek Werfthalle"}, {'A', 6, ""}, {'N', 0, "", "the amounts only when the window says so"}}}},
     .windowPicture = "sz-takeover.png"},
    // The loss table moves on by a year; a sheet last year lacked is stored empty, a cost-proof
    // sheet last year lacked is not.
    {.kanton = "TG",
     .type = 259,
     .forms = {"GHS", "AA0", "NS0", "A2A"},
     .pages = {{"GHS", "D", {{'N', 0, "-50000"}, {'N', 5, "-8000"}, {'N', 6, "70000"}, {'N', 8, "-50000"}, {'N', 14, "68000"},
                             {'D', 0, "0"}, {'D', 1, "1"}, {'D', 6, "0"}, {'A', 16, "", "last year's place and date stay behind"}}},
               {"GHS", "A", {{'A', 7, ""}, {'A', 5, "Ottenbergstrasse 62"}}},
               {"GHS", "C", {{'N', 60, "250000"}}},
               {"AA0", "A", {{'N', 1, "120000"}}},
               {"AA0", "B", {{'A', 18, ""}}},
               {"AA2", "A"},
               {"NS0", "A"},
               {"A2A", "B", {{'A', 0, "Thurobst Handels AG"}, {'A', 3, ""}, {'N', 3, ""}}}},
     .notStored = {{"NS1", "A"}},
     .windowPicture = "tg-takeover.png"},
    // Both rows of the loss table move on by one year; last year's results close them, and they
    // differ, so the second row's link is off. The lists keep their lines without last year's
    // amounts; the debts keep their amounts only with "Schuldbetrag übernehmen", which the
    // window leaves unticked. Allegato 6: the participation's name, share and values come over.
    {.kanton = "TI",
     .type = 165,
     .forms = {"GHS", "WJV", "B00", "A00", "SA0"},
     .pages = {{"GHS", "D", {{'N', 0, "-30000"}, {'N', 1, ""},       {'N', 2, "-9000"},  {'N', 3, "-15000"}, {'N', 4, "-4000"},
                             {'N', 5, "-20000"}, {'N', 6, "-12000"}, {'N', 8, "-29000"}, {'N', 10, "-8800"}, {'N', 11, "-14000"},
                             {'N', 12, "-3900"}, {'N', 13, "-21000"}, {'N', 14, "-11500"}, {'D', 0, "1", "the flag moves with its year"},
                             {'D', 5, "0"}, {'D', 6, "0", "the newest year's two values differ"}, {'A', 23, "Castagnola Alta"}}},
               {"GHS", "C", {{'N', 0, "250000"}}},
               {"GHS", "A", {{'A', 13, "Trasporti su strada e logistica"}}},
               {"B00", "A", {{'A', 13, "Trasporti Verbano SA, Locarno"}, {'N', 0, "100000"}, {'N', 1, "60"}, {'N', 4, "8000"}}}},
     .schedules = {{"WJVWJAVA001", {"Azioni Banca della Valle\t200\t\t\t\t", "Obbligazioni Cantone Ticino 2018\t1\t\t\t\t"}},
                   {"WJVWJBVA002", {"Banca della Valle, Pontevecchio\tIpoteca\t\t\t", "Leasing Veicoli SA, Lugano\tLeasing\t\t\t"}}},
     .pictures = {{"GHS GHD", "ti-carried-GHD.png"}}},
    // Last year's closing values open this year's depreciation sheets, AA2 and AA3 empty; the
    // loss table moves on by a year and takes last year's results, which differ, so the newest
    // row's second column keeps its own value.
    {.kanton = "UR",
     .forms = {"GHS", "AA0", "AS0", "ABA", "SRA", "N00"},
     .pages = {{"AA0", "A", {{'A', 3, "Sägeanlage"}, {'N', 0, "72000"}, {'N', 1, "30000"}, {'A', 17, "", "last year's place and date stay behind"}}},
               {"AA1", "A", {{'A', 3, "Lagerhalle"}, {'N', 0, "250000"}}},
               {"AA2", "A", {{'A', 3, ""}}},
               {"AA3", "A", {{'A', 3, ""}}},
               {"GHS", "D", {{'N', 0, "-15000"}, {'N', 9, "-12000"}, {'N', 6, "45000"}, {'N', 15, "43000"}, {'D', 0, "0"}, {'D', 6, "0"},
                             {'A', 22, ""}}},
               {"GHS", "A", {{'A', 7, "Sägerei und Holzhandel"}}}},
     .reopenPage = "AA0 AAA",
     .reopened = {'N', 0, "72000"}},
    // The loss table moves on by a year; form A1's closing values become opening ones.
    {.kanton = "VS",
     .type = 311,
     .forms = {"GHS", "AAA"},
     .pages = {{"GHS", "D", {{'N', 11, ""}, {'N', 12, ""}, {'N', 13, ""}, {'N', 14, ""}, {'N', 15, ""}, {'N', 16, "-5000"},
                             {'N', 17, "8000"}, {'N', 25, "8000"}, {'N', 0, "520000"}, {'A', 8, "Vignoble-sur-Rhône"}}},
               {"GHS", "A", {{'A', 7, "Encavage et commerce de vins"}, {'A', 29, "", "last year's place and date stay behind"},
                             {'A', 32, "", "the business year is the master data's"}}},
               {"GHS", "C", {{'N', 15, "60000"}}},
               {"AAA", "A", {{'N', 0, "90000"}, {'N', 1, "15000"}}},
               {"AAA", "B", {{'A', 2, "Cuves inox"}}}},
     .windowPicture = "vs-takeover.png"},
};

}  // namespace canton_testing::carry_over
