#pragma once

// The schedules and questions of the capital-gain sheets K01 … K<last>: copies of those of
// sheet K00, made after every load of the definitions.
namespace canton {

// For each sheet s: the acquisitions list "K<s>KBAVA012" with its question "K<s>KBAVD003", the
// sales list "K<s>KBAVN035" linked to it with the questions "K<s>KBAVD002" and "K<s>KBAVD004",
// each a copy of the K00 definition, the lists belonging to page "K<s> KBA". A template the
// definitions lack leaves its copies out and raises error 35601 naming it at the end.
void copyCapitalGainSchedules(int lastSheet);

}  // namespace canton
