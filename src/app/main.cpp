/*
 * Creates the Qt application, names it so a default QSettings finds its user defaults, then runs
 * the event loop, or exits with 1 when start-up fails.
 */
#include "app/TallowmereApp.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallowmere"));
    QApplication::setApplicationName(QStringLiteral("Tallowmere"));

    tallowmere::FileManager fileManager;
    QSettings userDefaults;
    tallowmere::TallowmereApp tallowmere(fileManager, userDefaults);
    if (!tallowmere.start())
        return 1;
    return application.exec();
}
