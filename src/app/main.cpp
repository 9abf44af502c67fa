#include "app/TallowmereApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallowmere"));
    QApplication::setApplicationName(QStringLiteral("Tallowmere"));

    tallowmere::TallowmereApp tallowmere;
    if (!tallowmere.start())
        return 1;
    return application.exec();
}
