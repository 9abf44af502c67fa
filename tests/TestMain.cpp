#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

// Every test runs with a widget application on the offscreen platform, in United States English
// and UTC, so texts and dates are the same on every machine.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
