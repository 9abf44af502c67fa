#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tallowmere::bench {

// What a child process measured: its figures, printed as one line of numbers.
using Figures = std::vector<double>;

// Runs this program again with `arguments` and reads the numbers it prints on its last line, so
// that each measurement starts from a fresh process with a fresh heap. `launcher`, when given, is a
// command that runs it (its program and arguments, this program's path after them). Throws on failure.
Figures runFreshProcess(const QStringList& arguments, const QStringList& launcher = {});

// Prints the figures of a child process as its last line.
void printFigures(const Figures& figures);

// Resident and peak resident memory of this process in kilobytes.
double residentKilobytes();
double peakResidentKilobytes();

// The smallest and the median of some measurements.
double minimum(std::vector<double> values);
double median(std::vector<double> values);

// Prints one row per repetition of a measurement against its baseline and the ratio, then the
// minimum and median of each column.
void printComparison(const char* title, const std::vector<double>& measured,
                     const std::vector<double>& baseline, const char* unit = "ms");

} // namespace tallowmere::bench
