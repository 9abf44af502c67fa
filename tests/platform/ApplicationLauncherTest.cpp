/*
 * Checks that SystemApplicationLauncher finds an application by its desktop entry under
 * XDG_DATA_HOME/applications in preference to the fallback path. It finds the fallback when only
 * that exists, and nothing when neither does.
 */
#include "platform/ApplicationLauncher.h"

#include "platform/QtTestPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tallowmere {
namespace {

TEST(ApplicationLauncherTest, FindsTheDesktopEntryThenTheFallbackPath) {
    QTemporaryDir dataHome;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // XDG_DATA_HOME is pointed at an empty temporary folder before the launcher is made, so
    // entries already on the machine cannot answer.
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    SystemApplicationLauncher launcher;
    const QString fallback = dataHome.filePath("Cricut Design Space.app");

    EXPECT_EQ(launcher.findApplication("com.cricut.design", fallback), std::nullopt);

    QDir().mkpath(fallback);
    EXPECT_EQ(launcher.findApplication("com.cricut.design", fallback), fallback);

    QDir().mkpath(dataHome.filePath("applications"));
    QFile entry(dataHome.filePath("applications/com.cricut.design.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Cricut Design Space\nExec=cricut %U\n");
    entry.close();
    // Once the entry exists it is found ahead of the fallback folder, which still exists.
    EXPECT_EQ(launcher.findApplication("com.cricut.design", fallback), entry.fileName());
    EXPECT_FALSE(launcher.activateRunningApplication("com.cricut.design"));

    // A previous value that was set but empty is unset here rather than restored.
    if (previous.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);
}

} // namespace
} // namespace tallowmere
