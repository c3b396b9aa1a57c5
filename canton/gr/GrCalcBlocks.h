#pragma once

#include "canton/common/FormFields.h"
#include "canton/gr/GrCalcInputs.h"
#include "core/ValueArrays.h"

// The steps that the Graubünden returns (main return, association return, out-of-canton
// returns, partnership form) share, each given the field indexes of its return. A rule under
// a switch runs only while the switch is exactly "1".
namespace canton::gr {

// The heading of a page of a sub-form in its text values: municipality, register number,
// name, the business year at dateIndex and dateIndex + 1 (none for -1) and the address at
// addressIndex (-1: start + 3), street and place joined by ", " when there is a street.
void KopfdatenSetzen(core::ValueArray& va, const GrCalcInputs& in, int start, int page, int dateIndex,
                     int addressIndex);
// The same on the main return, whose address line always holds the ", ".
void KopfdatenSetzenGH(core::ValueArray& va, const GrCalcInputs& in, int start, int page, int dateIndex,
                       int addressIndex);

// Block 1: the tax status code from the two check boxes of page D and the holding and
// domicile boxes of form HB (items 3 and 4 of its page A).
struct StatusFields {
  int code;      // hidden value of page A
  int holding;   // check box of page D: the holding figures of HB page A
  int domicile;  // check box of page D
};
void taxStatus(FormFields& f, const GrCalcInputs& in, const StatusFields& at);

// Block 2: the tax office of the return's municipality (text values of page A).
struct TaxOfficeFields {
  int address;
  int place;
};
void taxOffice(FormFields& f, const GrCalcInputs& in, const TaxOfficeFields& at);

// Block 3: the correspondence address; with the test field filled the representative's, and
// the client's own address in three lines.
struct AddressFields {
  int switchIndex;
  int test;
  int firstLine;    // five lines from here
  int clientLine;   // three lines from here
};
void correspondenceAddress(FormFields& f, const GrCalcInputs& in, const AddressFields& at);

// Block 4: the bank account: IBAN, else postal account, else bank account.
struct BankFields {
  int switchIndex;
  int account;
  int holder;
  int bank;
};
void bankAccount(FormFields& f, const GrCalcInputs& in, const BankFields& at);

// Block 5: the contact person, the representative.
struct ContactFields {
  int switchIndex;
  int name;
  int address;
  int place;
  int phone;
  int email;
};
void contactPerson(FormFields& f, const GrCalcInputs& in, const ContactFields& at);

// Block 6: the loss carry-forward of page D: year labels, the second column repeating the
// first, losses, offset profits and the losses left of both columns.
void lossCarryForward(FormFields& f, std::int16_t year);

// The indexes of the main return.
inline constexpr StatusFields kGhStatus{4, 12, 13};
inline constexpr TaxOfficeFields kGhTaxOffice{23, 24};
inline constexpr AddressFields kGhAddress{1, 47, 1, 25};
inline constexpr BankFields kGhBank{2, 40, 41, 42};
inline constexpr ContactFields kGhContact{3, 19, 21, 22, 20, 28};

}  // namespace canton::gr
