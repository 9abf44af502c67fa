/*
 * Implements the launcher for freedesktop.org desktops. findApplication looks up
 * "<identifier>.desktop" in the standard application folders before it tries the fallback path.
 * openApplication starts a desktop entry's own command detached, and hands any other path to the
 * desktop to open.
 */
#include "platform/ApplicationLauncher.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace tallowmere {

namespace {

// The program and arguments of a desktop entry's Exec line, with its field codes (%f, %u, …)
// removed; nothing is run through a shell.
QStringList commandOfDesktopEntry(const QString& entryPath) {
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString exec;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A group header switches the flag, so an Exec line under any other group, such as a
        // desktop action, is ignored; a later Exec line in the main group overwrites an earlier
        // one.
        if (line.startsWith(u'['))
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QStringLiteral("Exec=")))
            exec = line.mid(5);
    }
    QStringList arguments = QProcess::splitCommand(exec);
    static const QRegularExpression fieldCode(QStringLiteral("^%[a-zA-Z]$"));
    // Only arguments that are exactly a percent sign and one letter are removed, such as "%U";
    // "--file=%f" is kept because the pattern is anchored.
    arguments.removeIf([](const QString& argument) { return fieldCode.match(argument).hasMatch(); });
    return arguments;
}

} // namespace

bool SystemApplicationLauncher::activateRunningApplication(const QString&) {
    return false;
}

std::optional<QString> SystemApplicationLauncher::findApplication(const QString& identifier,
                                                                  const QString& fallbackPath) const {
    const QString entry =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, identifier + QStringLiteral(".desktop"));
    if (!entry.isEmpty())
        return entry;
    const QFileInfo fallback(fallbackPath);
    // exists() follows links, so the isSymLink check keeps a dangling link counted as found.
    if (fallback.exists() || fallback.isSymLink())
        return fallbackPath;
    return std::nullopt;
}

bool SystemApplicationLauncher::openApplication(const QString& location) {
    if (location.endsWith(QStringLiteral(".desktop"))) {
        QStringList command = commandOfDesktopEntry(location);
        // An unreadable entry, or one with no Exec line, gives an empty command and so false.
        if (command.isEmpty())
            return false;
        const QString program = command.takeFirst();
        return QProcess::startDetached(program, command);
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(location));
}

} // namespace tallowmere
