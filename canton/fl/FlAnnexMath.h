#pragma once

#include "core/Currency.h"

#include <QString>

// Steps shared by the Liechtenstein annex routines: amounts made negative and averages of a
// balance over the year, in fixed-point decimals.
namespace canton::fl {

// The amount a field's text holds; 0 for a text that is no number.
core::Currency amountIn(const QString& text);

// Replaces an amount by −|amount|, decimals kept; "" for 0 and for a text that is no number.
void makeNegative(QString& amount);

// An amount written as its plain decimal text ("9.078"); "" for 0.
QString numberText(core::Currency value);

// How a balance is averaged: start and end only, with the half-year value, or with the three
// quarter values.
enum class Periodicity { Yearly, HalfYearly, Quarterly };

// The average of a balance from its start S, the values after the first quarter, the half-year
// and the third quarter (Q1, Q2, Q3) and its end E. The differences are taken on whole
// amounts; quarterly and half-yearly the weighted change is rounded once and added to S,
// yearly (S + E) / 2 is written without rounding, so it may end in .5.
QString periodAverage(Periodicity mode, const QString& s, const QString& q1, const QString& q2, const QString& q3,
                      const QString& e);

// The quarterly average of five values, b0 + the changes weighted by the quarters they last
// (3.5, 2.5, 1.5 and 0.5 of 4), computed exactly and rounded once.
QString quarterlyAverage(const QString& b0, const QString& b1, const QString& b2, const QString& b3, const QString& b4);

}  // namespace canton::fl
