/*
 * Lets a measurement run in a new copy of the current executable and return its results as
 * numbers. The child prints its figures with printFigures as its last stdout line, and
 * runFreshProcess waits for the child and parses that line. Memory readings come from the Linux
 * /proc/self/status file. The minimum and median helpers feed printComparison, which tabulates the
 * measured run against the baseline run.
 */
#include "support/FreshProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace tallowmere::bench {

namespace {

// Finds the first line starting with key and returns the first number after it. For example,
// "VmRSS:   5120 kB" becomes 5120. If the file cannot be opened or no line matches, the result is
// 0.
double statusKilobytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toDouble();
    return 0;
}

} // namespace

Figures runFreshProcess(const QStringList& arguments, const QStringList& launcher) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (launcher.isEmpty())
        child.start(QCoreApplication::applicationFilePath(), arguments);
    else
        child.start(launcher.front(),
                    launcher.mid(1) + QStringList{QCoreApplication::applicationFilePath()} + arguments);
    // The wait has no timeout. A crash or a non-zero exit code throws, and only stdout is captured
    // because stderr goes straight to this process.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error("child process failed: " + arguments.join(u' ').toStdString());
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    Figures figures;
    // simplified() collapses runs of spaces and drops the trailing space that printFigures writes.
    // Tokens that are not numbers become 0.
    for (const QByteArray& number : lines.last().simplified().split(' '))
        figures.push_back(number.toDouble());
    return figures;
}

void printFigures(const Figures& figures) {
    for (double figure : figures)
        std::printf("%.6f ", figure);
    std::printf("\n");
    std::fflush(stdout);
}

double residentKilobytes() {
    return statusKilobytes("VmRSS:");
}

double peakResidentKilobytes() {
    return statusKilobytes("VmHWM:");
}

double minimum(std::vector<double> values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For even counts, the two middle values are averaged, so {4, 1, 3, 2} sorts to {1, 2, 3, 4}
    // and gives 2.5. The vector is taken by value, so the sort never touches the caller's data.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printComparison(const char* title, const std::vector<double>& measured,
                     const std::vector<double>& baseline, const char* unit) {
    std::printf("\n%s\n", title);
    std::printf("  %-10s %12s %12s %8s\n", "repetition", "measured", "baseline", "ratio");
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured.size() && i < baseline.size(); ++i) {
        // Rows stop at the shorter series. A baseline of zero or less gives a ratio of 0, and
        // measured 12 against baseline 8 prints 1.50x.
        ratios.push_back(baseline[i] > 0 ? measured[i] / baseline[i] : 0);
        std::printf("  %-10zu %9.2f %-2s %9.2f %-2s %7.2fx\n", i + 1, measured[i], unit, baseline[i], unit,
                    ratios.back());
    }
    std::printf("  %-10s %9.2f %-2s %9.2f %-2s %7.2fx\n", "min", minimum(measured), unit, minimum(baseline),
                unit, minimum(ratios));
    std::printf("  %-10s %9.2f %-2s %9.2f %-2s %7.2fx\n", "median", median(measured), unit, median(baseline),
                unit, median(ratios));
}

} // namespace tallowmere::bench
