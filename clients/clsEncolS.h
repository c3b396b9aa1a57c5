/*
 * Declares the map from column names to positions that the rest of the program uses to pick values
 * out of gFelder. BuildEncolS has to succeed for the open database first; after that, code reads a
 * member of gEncolS and uses it as a position. The members hold positions, not the client's data,
 * and they are shared by all callers through the one object behind gEncolS. The list from
 * encolSMembers links the two sides, and BuildEncolS relies on it to find the member for a column
 * name.
 */
#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>

#include <cstdint>
#include <vector>

// The column positions of the master data: one member per known column of the client query
// and of the return table, holding the column's 1-based position in gFelder; 0 while the
// column is missing. Lookups by position avoid searching the values by name.
namespace clients {

// Holds nothing but numbers, so it can be copied and assigned as a whole, which BuildEncolS makes
// use of. The = 0 on each member is needed: without it a missing column would leave a random
// number in a fresh local object instead of 0. Code that reads a member should test for 0 before
// using it as a position. The members follow the order of the table in encolSMembers, so related
// ones can stand far apart.
class clsEncolS {
 public:
  // Easily confused with SteuerPfVlID further down; they are separate columns with separate
  // positions.
  std::int16_t SteuerPflID = 0;
  std::int16_t STPflNummer = 0;
  std::int16_t AHVNrSt = 0;
  std::int16_t VornameSt = 0;
  std::int16_t NameSt = 0;
  std::int16_t GeburtsDSt = 0;
  std::int16_t HeimatST = 0;
  std::int16_t GeschlechtID = 0;
  std::int16_t STEID = 0;
  std::int16_t VertecID = 0;
  std::int16_t VertecImportValue = 0;
  std::int16_t ActivIDEG = 0;
  std::int16_t ActivIDSt = 0;
  // The position of the column, not the id itself; functions such as WriteVertreterToReturn expect
  // the id, which has to be read from the value at this position.
  std::int16_t SteuerPfVlID = 0;
  std::int16_t SteTypID = 0;
  std::int16_t VGmdID = 0;
  std::int16_t SGmdID = 0;
  std::int16_t KGmd1ID = 0;
  std::int16_t KGmd2ID = 0;
  std::int16_t FormErhalten = 0;
  std::int16_t AHVNrEG = 0;
  std::int16_t Bank = 0;
  std::int16_t Filiale = 0;
  std::int16_t ClearNr = 0;
  // Filled from the column BankkontoNr, with a small k. Looking up the member's own spelling in
  // the table finds nothing, because names are compared with regard to case.
  std::int16_t BankKontoNr = 0;
  std::int16_t PostNrBank = 0;
  std::int16_t PostkontoNr = 0;
  std::int16_t KontoInhaber = 0;
  std::int16_t KontoInhaberOrt = 0;
  // This and the next two members take their positions from the columns Adr1, Adr2 and Adr3.
  std::int16_t Adresse1 = 0;
  std::int16_t Adresse2 = 0;
  std::int16_t Adresse3 = 0;
  std::int16_t Strasse = 0;
  std::int16_t PLZ = 0;
  std::int16_t Ort = 0;
  std::int16_t Land = 0;
  std::int16_t TelPrivat = 0;
  std::int16_t TelGSt = 0;
  std::int16_t TelGEG = 0;
  std::int16_t MobilSt = 0;
  std::int16_t MobilEG = 0;
  std::int16_t EmailSt = 0;
  std::int16_t EmailEG = 0;
  std::int16_t VornameEG = 0;
  std::int16_t NameEG = 0;
  std::int16_t GeburtsDEG = 0;
  std::int16_t ZivilstandID = 0;
  std::int16_t ZivilstandSeit = 0;
  // The column is spelled KonfStID, while KonfEGID below has the same name as its column.
  std::int16_t KonfSTID = 0;
  std::int16_t KonfEGID = 0;
  std::int16_t NationalSt = 0;
  std::int16_t NationalEG = 0;
  // The columns of these four members have a small p, as in SteuerpflVonSt and SteuerpflBisEG.
  std::int16_t SteuerPflVonSt = 0;
  std::int16_t SteuerPflVonEG = 0;
  std::int16_t SteuerPflBisSt = 0;
  std::int16_t SteuerPflBisEG = 0;
  std::int16_t BerufSt = 0;
  std::int16_t BerufEG = 0;
  std::int16_t SelbstSt = 0;
  std::int16_t SelbstEG = 0;
  std::int16_t UnSelbstSt = 0;
  std::int16_t UnSelbstEG = 0;
  std::int16_t RentnerSt = 0;
  std::int16_t RentnerEG = 0;
  std::int16_t PKSt = 0;
  std::int16_t PKEG = 0;
  std::int16_t S3aSt = 0;
  std::int16_t S3aEG = 0;
  std::int16_t Mitarbeit = 0;
  std::int16_t Einelternfam = 0;
  std::int16_t Konkubinat = 0;
  std::int16_t EhegeNr = 0;
  std::int16_t PIDEG = 0;
  std::int16_t HeimatEG = 0;
  std::int16_t PflegeAbz = 0;
  std::int16_t MietAbz = 0;
  std::int16_t LehrlingSt = 0;
  std::int16_t LehrlingEG = 0;
  std::int16_t RollstuhlSt = 0;
  std::int16_t RollstuhlEG = 0;
  std::int16_t VollwaiseSt = 0;
  std::int16_t VollwaiseEG = 0;
  std::int16_t GradSt = 0;
  std::int16_t GradEG = 0;
  // Further members beginning with Ver, such as VerVorname, VerHausNr, VerFaxNr and VerNr, come
  // much later in the class, so a change to this group has to take in both places.
  std::int16_t VerName = 0;
  std::int16_t VerAdresse = 0;
  std::int16_t VerPLZ = 0;
  std::int16_t VerOrt = 0;
  std::int16_t VerTel = 0;
  std::int16_t VerEmail = 0;
  std::int16_t BeginnGJahr = 0;
  std::int16_t EndeGJahr = 0;
  std::int16_t TypGesellID = 0;
  std::int16_t Zustandig = 0;
  // Together with MandatID this is one of the two columns that StaffInUse names for finding out
  // whether a return refers to a staff row.
  std::int16_t SachbeID = 0;
  std::int16_t Password = 0;
  std::int16_t Selektion = 0;
  std::int16_t Inaktiv = 0;
  std::int16_t RegisterNr = 0;
  std::int16_t PID = 0;
  std::int16_t UID = 0;
  std::int16_t Erledigt = 0;
  std::int16_t OldID = 0;
  std::int16_t KundeID = 0;
  std::int16_t AnzahlLiegID = 0;
  std::int16_t Postfach = 0;
  std::int16_t VStVorjahr = 0;
  std::int16_t MitarbeitVoll = 0;
  std::int16_t KonfBezSt = 0;
  std::int16_t Gesperrt = 0;
  std::int16_t SteuerK = 0;
  std::int16_t TelSteuerK = 0;
  std::int16_t Feuerwehr = 0;
  std::int16_t KontrollNr = 0;
  std::int16_t Termin = 0;
  std::int16_t Zeit = 0;
  std::int16_t Modified = 0;
  std::int16_t S3aWertSt = 0;
  std::int16_t S3aWertEG = 0;
  std::int16_t InhaberSt = 0;
  std::int16_t InhaberEG = 0;
  std::int16_t KurzBez = 0;
  std::int16_t PflegefallSt = 0;
  // Contains a letter outside ASCII, so this file has to be read as UTF-8 by compiler and editor
  // alike; the column name in the table has the same letter.
  std::int16_t Erwerbsunfähig = 0;
  std::int16_t PflegefallEG = 0;
  std::int16_t KonfBezEG = 0;
  std::int16_t WHEingabe = 0;
  std::int16_t DAEingabe = 0;
  std::int16_t USEingabe = 0;
  // Not the same as SVEinagbe further down: each has its own row in the table and its own
  // position, and merging them would lose one of the two columns.
  std::int16_t SVEingabe = 0;
  std::int16_t Kommentar = 0;
  std::int16_t colWChanged = 0;
  std::int16_t colAChanged = 0;
  std::int16_t colBChanged = 0;
  std::int16_t colDChanged = 0;
  std::int16_t colKChanged = 0;
  std::int16_t colLChanged = 0;
  std::int16_t colMChanged = 0;
  std::int16_t colUChanged = 0;
  std::int16_t colVChanged = 0;
  std::int16_t LastKey = 0;
  std::int16_t LastModus = 0;
  std::int16_t SohnDes = 0;
  std::int16_t KonfKinder = 0;
  std::int16_t LaufNr = 0;
  std::int16_t Registerfuehrer = 0;
  std::int16_t ArbeitgeberSt = 0;
  std::int16_t ArbeitsortSt = 0;
  std::int16_t ArbeitgeberEG = 0;
  std::int16_t ArbeitsortEG = 0;
  std::int16_t ArbeitgebSeitSt = 0;
  std::int16_t ArbeitgebSeitEG = 0;
  std::int16_t Uebernahme = 0;
  std::int16_t OldSteuerPfVlID = 0;
  std::int16_t TochterDes = 0;
  std::int16_t LGmdID = 0;
  std::int16_t DatumAnkunft = 0;
  std::int16_t Herkommendvon = 0;
  std::int16_t Maedchenname = 0;
  std::int16_t FakturaBetrag = 0;
  std::int16_t Schulden = 0;
  std::int16_t Wertschriften = 0;
  std::int16_t BriefAnrede = 0;
  std::int16_t FeuerwehrDienstSt = 0;
  std::int16_t FeuerwehrDienstEG = 0;
  std::int16_t VerVorname = 0;
  std::int16_t VerHausNr = 0;
  std::int16_t Akonto = 0;
  std::int16_t AkontoBund = 0;
  std::int16_t NurFristen = 0;
  std::int16_t NebenDomizil = 0;
  std::int16_t Laufkunde = 0;
  std::int16_t VerFaxNr = 0;
  std::int16_t VerNr = 0;
  std::int16_t MandatID = 0;
  std::int16_t UnterlAng = 0;
  std::int16_t UnterlErh = 0;
  std::int16_t DefVeranlagt = 0;
  std::int16_t IBANNr = 0;
  std::int16_t NeueAHVNrST = 0;
  std::int16_t NeueAHVNrEG = 0;
  std::int16_t Landwirtschaft = 0;
  std::int16_t GrossUpID = 0;
  std::int16_t GrossUp = 0;
  std::int16_t KopfSteuerSt = 0;
  std::int16_t KopfSteuerEG = 0;
  std::int16_t FeuerwehrProzentSt = 0;
  std::int16_t FeuerwehrProzentEG = 0;
  std::int16_t WerteStbGE = 0;
  std::int16_t VertecImportDate = 0;
  std::int16_t GrundFrist = 0;
  std::int16_t KontaktAnrede = 0;
  std::int16_t KontaktName1 = 0;
  std::int16_t KontaktName2 = 0;
  std::int16_t KontaktStrasse = 0;
  std::int16_t KontaktPostfach = 0;
  std::int16_t KontaktPLZ = 0;
  std::int16_t KontaktOrt = 0;
  std::int16_t KontaktLand = 0;
  std::int16_t KontaktNotIndentical = 0;
  std::int16_t SVEinagbe = 0;
  std::int16_t GUI = 0;
  std::int16_t Importiert = 0;
  std::int16_t Exportiert = 0;
  std::int16_t BGRuppe = 0;
  std::int16_t KelvOID = 0;
  std::int16_t KelvOImport = 0;
  std::int16_t zubZusatz = 0;
  std::int16_t Fristdatum = 0;
  std::int16_t Vollmacht = 0;
  std::int16_t KeinePKSt = 0;
  std::int16_t KeinePKEG = 0;
  std::int16_t UploadDatum = 0;
  // A column of its own beside OldSteuerPfVlID; either can be 0 while the other has a position.
  std::int16_t OldSteuerPfVlIDLong = 0;
  std::int16_t LetzteFrist = 0;
  std::int16_t MutationFrist = 0;
  std::int16_t QuellenSteuer = 0;
  std::int16_t InTmpDB = 0;
  std::int16_t KontaktTel = 0;
};

// A member and the column whose position it holds (nine members are named unlike their
// columns: Adresse1 holds Adr1, BankKontoNr BankkontoNr, KonfSTID KonfStID, SteuerPflVonSt
// SteuerpflVonSt and so on).
struct EncolSMember {
  // Points at a string literal in the table, so nothing has to be freed. It must be turned into a
  // QString with fromUtf8 to compare equal to a column name.
  const char* column;  // UTF-8
  // Names a member without belonging to an object, so one table serves both the local object in
  // BuildEncolS and the shared one. For an entry e, gEncolS().*e.member gives the position of the
  // column e.column, or 0 if that column is missing.
  std::int16_t clsEncolS::*member;
};

// Every member in the order of the columns.
const std::vector<EncolSMember>& encolSMembers();

// The positions of the open client database's columns.
clsEncolS& gEncolS();

// Makes gEncolS anew from the columns of the client query and of A_SteuerPflV. A column that
// no member names (names compared exactly) still takes its position; in internal mode it is
// reported in a message. A missing table is an error for the caller.
platform::DbResult<void> BuildEncolS(platform::Database& kundeDb);

}  // namespace clients
