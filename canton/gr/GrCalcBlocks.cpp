/*
 * Fills the blocks that several returns share, writing through the caller's field indexes into its
 * value arrays. Texts come from the master data, letter address and municipality in GrCalcInputs;
 * the tax status also reads a hand-over record, and the loss block works on amounts already on
 * page D. The address, bank and contact blocks return at once when their switch is off, so their
 * fields keep what they held.
 */
#include "canton/gr/GrCalcBlocks.h"

#include "core/Blanks.h"
#include "core/DecimalText.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"

namespace canton::gr {
namespace {

constexpr int kA = 0;
constexpr int kD = 3;

bool on(FormFields& f, int page, int switchIndex) { return f.at(page, 'D', switchIndex) == QLatin1String("1"); }
bool ticked(FormFields& f, int page, int index) { return f.at(page, 'A', index) == QStringLiteral("ü"); }

QString master(const GrCalcInputs& in, const char* column) { return in.master(QLatin1String(column)); }

// The blank is added even when a part is empty, so two empty parts give one blank, not an empty
// text.
QString joined(const QString& first, const QString& second) { return first + QLatin1Char(' ') + second; }

void headingStart(core::ValueArray& va, const GrCalcInputs& in, int start, int page, int dateIndex) {
  va(page, start) = in.municipality;
  va(page, start + 1) = master(in, "RegisterNr");
  va(page, start + 2) = joined(master(in, "NameSt"), master(in, "VornameSt"));
  if (dateIndex > -1) {
    va(page, dateIndex) = master(in, "BeginnGJahr");
    va(page, dateIndex + 1) = master(in, "EndeGJahr");
  }
}

QString placeLine(const GrCalcInputs& in) { return joined(master(in, "PLZ"), master(in, "Ort")); }

// The absolute value of a whole-number text.
QString withoutSign(const QString& amount) {
  return amount.startsWith(QLatin1Char('-')) ? amount.mid(1) : amount;
}

}  // namespace

void KopfdatenSetzen(core::ValueArray& va, const GrCalcInputs& in, int start, int page, int dateIndex,
                     int addressIndex) {
  headingStart(va, in, start, page, dateIndex);
  const QString street = in.street();
  va(page, addressIndex == -1 ? start + 3 : addressIndex) =
      street.isEmpty() ? placeLine(in) : street + QStringLiteral(", ") + placeLine(in);
}

void KopfdatenSetzenGH(core::ValueArray& va, const GrCalcInputs& in, int start, int page, int dateIndex,
                       int addressIndex) {
  headingStart(va, in, start, page, dateIndex);
  va(page, addressIndex == -1 ? start + 3 : addressIndex) = master(in, "Strasse") + QStringLiteral(", ") + placeLine(in);
}

void taxStatus(FormFields& f, const GrCalcInputs& in, const StatusFields& at) {
  QString& code = f.at(kA, 'D', at.code);
  // Holding on page D wins over domicile. The HB boxes count only when domicile alone is ticked:
  // both give 06, holding 04, domicile 05, neither 02.
  if (ticked(f, kD, at.holding)) {
    code = QStringLiteral("03");
  } else if (!ticked(f, kD, at.domicile)) {
    code = QStringLiteral("01");
  } else {
    const QString tick = QStringLiteral("ü");
    const bool holding = in.item(QStringLiteral("HBL"), 0, 3) == tick;
    const bool domicile = in.item(QStringLiteral("HBL"), 0, 4) == tick;
    if (holding && domicile) code = QStringLiteral("06");
    else if (holding) code = QStringLiteral("04");
    else if (domicile) code = QStringLiteral("05");
    else code = QStringLiteral("02");
  }
}

void taxOffice(FormFields& f, const GrCalcInputs& in, const TaxOfficeFields& at) {
  f.at(kA, 'A', at.address) = in.taxOffice;
  f.at(kA, 'A', at.place) = joined(in.municipalityPostcode, in.municipality);
}

void correspondenceAddress(FormFields& f, const GrCalcInputs& in, const AddressFields& at) {
  if (!on(f, kA, at.switchIndex)) return;
  auto line = [&f, &at](int n) -> QString& { return f.at(kA, 'A', at.firstLine + n); };
  auto client = [&f, &at](int n) -> QString& { return f.at(kA, 'A', at.clientLine + n); };
  if (core::isBlank(f.at(kA, 'A', at.test))) {
    for (int n = 0; n < 5; ++n) line(n) = in.address(n);
    // Removes what an earlier run with a representative may have left in the client lines.
    for (int n = 0; n < 3; ++n) client(n).clear();
    return;
  }
  line(0) = master(in, "VerName");
  line(1) = master(in, "VerAdresse");
  line(2) = joined(master(in, "VerPLZ"), master(in, "VerOrt"));
  line(3) = master(in, "VerTel");
  line(4) = master(in, "VerEmail");
  const QString adr2 = in.address(2);
  const QString adr4 = in.address(4);
  // Squeezes five address lines into three. If all are filled they become 0 with 1, 2 with 3, then
  // 4; if 2 and 4 are empty they become 0, 1 and 3. This step comes first because the next may
  // append to client(1).
  if (!adr2.isEmpty()) {
    client(0) = joined(in.address(0), in.address(1));
    client(1) = adr2;
  } else {
    client(0) = in.address(0);
    client(1) = in.address(1);
  }
  if (!adr4.isEmpty()) {
    client(1) = joined(client(1), in.address(3));
    client(2) = adr4;
  } else {
    client(2) = in.address(3);
  }
}

void bankAccount(FormFields& f, const GrCalcInputs& in, const BankFields& at) {
  if (!on(f, kA, at.switchIndex)) return;
  const QString iban = master(in, "IBANNr");
  const QString postal = master(in, "PostkontoNr");
  // The bank account number is the last resort and is taken even when blank.
  f.at(kA, 'A', at.account) =
      !core::isBlank(iban) ? iban : !core::isBlank(postal) ? postal : master(in, "BankKontoNr");
  f.at(kA, 'A', at.holder) = master(in, "KontoInhaber");
  f.at(kA, 'A', at.bank) = joined(master(in, "Bank"), master(in, "Filiale"));
}

void contactPerson(FormFields& f, const GrCalcInputs& in, const ContactFields& at) {
  if (!on(f, kA, at.switchIndex)) return;
  f.at(kA, 'A', at.name) = joined(master(in, "VerName"), master(in, "VerVorname"));
  f.at(kA, 'A', at.address) = master(in, "VerAdresse");
  f.at(kA, 'A', at.place) = joined(master(in, "VerPLZ"), master(in, "VerOrt"));
  f.at(kA, 'A', at.phone) = master(in, "VerTel");
  f.at(kA, 'A', at.email) = master(in, "VerEmail");
}

void lossCarryForward(FormFields& f, std::int16_t year) {
  for (int i = 0; i <= 6; ++i) {
    // For year 2016, i = 0 writes "2014 (2013/14)" to index 9 and i = 6 writes "2008 (2007/08)" to
    // index 3.
    const int labelYear = year - i - 2;
    f.at(kD, 'A', 9 - i) = QStringLiteral("%1 (%2/%3)")
                               .arg(labelYear)
                               .arg(labelYear - 1)
                               .arg(QString::number(labelYear).right(2));
  }
  // Has to come before the loop below, which reads these copies as its second column.
  for (int i = 0; i <= 6; ++i)
    if (on(f, kD, i + 1)) f.at(kD, 'N', i + 8) = f.at(kD, 'N', i);
  for (int c = 0; c <= 1; ++c) {
    QString losses;
    QString offset;
    QString open;
    // The loss not yet offset is kept in open, which never rises above zero, so a surplus profit
    // is not saved for a later loss. Amounts of -100, 30 and 90 give losses of -100 and an offset
    // of 30 + 70 = 100. The offset is taken before open changes, as the loss still open limits it.
    for (int j = 0; j <= 6; ++j) {
      const QString& x = f.at(kD, 'N', 8 * c + j);
      if (core::numericValue(x) < 0) {
        losses = core::FnAdd({losses, x});
        open = core::FnAdd({open, x});
      } else {
        offset = core::FnAdd({offset, core::Fn_Min(x, withoutSign(open))});
        open = core::decimalText(core::FnMin(QStringLiteral("0"), core::FnAdd({open, x})));
      }
    }
    f.at(kD, 'R', c) = losses;
    // Switch 9 serves the first column, switch 8 the second. When it is off, the amount already in
    // the field stays and counts towards the losses left.
    if (on(f, kD, 9 - c)) f.at(kD, 'N', 8 * c + 7) = offset;
    f.at(kD, 'R', c + 2) = core::Fn_Min(QStringLiteral("0"), core::FnAdd({f.at(kD, 'R', c), f.at(kD, 'N', 8 * c + 7)}));
  }
}

}  // namespace canton::gr
