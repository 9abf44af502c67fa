#include "services/AppCricutHandoffService.h"

#include "core/UserFacingError.h"
#include "platform/FakeDesktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tallowmere;

namespace {

CricutHandoffPackage package(const QString& folderName, std::vector<CricutHandoffFile> files) {
    return CricutHandoffPackage{.title = QStringLiteral("Rose Sign"),
                                .folderName = folderName,
                                .primarySVGPath = QStringLiteral("01-Master-SVG/Rose-Sign.svg"),
                                .uploadInstructions = QStringLiteral("Cricut Handoff\nProject: Rose Sign"),
                                .warnings = {},
                                .files = std::move(files)};
}

CricutHandoffPackage rosePackage() {
    return package(
        QStringLiteral("Rose-Sign-Cricut-Handoff"),
        {{QStringLiteral("00-READ-ME-FIRST.txt"), QStringLiteral("Cricut Handoff\nProject: Rose Sign")},
         {QStringLiteral("01-Master-SVG/Rose-Sign.svg"), QStringLiteral("<svg>Café 🎉</svg>")},
         {QStringLiteral("02-Layers/01-Name.svg"), QStringLiteral("layer")},
         {QStringLiteral("03-Tiled-Panels/Layer/Panel.svg"), QStringLiteral("tile")}});
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct HandoffFixture : ::testing::Test {
    QTemporaryDir parent;
    FakeDesktop fake;

    void SetUp() override { fake.folderChooser.answer = parent.path(); }
    QString inParent(const QString& name) const { return QDir(parent.path()).filePath(name); }
};

TEST_F(HandoffFixture, WritesEveryFileAndHandsOver) {
    fake.applicationLauncher.installed = {
        {QStringLiteral("com.cricut.design"), QStringLiteral("/apps/cricut.desktop")}};
    const CricutHandoffResult result = AppCricutHandoffService::exportPackage(rosePackage(), fake.desktop);

    const QString folder = inParent(QStringLiteral("Rose-Sign-Cricut-Handoff"));
    EXPECT_EQ(result.folderPath, folder);
    EXPECT_TRUE(result.openedDesignSpace);
    EXPECT_EQ(read(folder + "/01-Master-SVG/Rose-Sign.svg"), QStringLiteral("<svg>Café 🎉</svg>").toUtf8());
    EXPECT_EQ(read(folder + "/02-Layers/01-Name.svg"), QByteArray("layer"));
    EXPECT_EQ(read(folder + "/03-Tiled-Panels/Layer/Panel.svg"), QByteArray("tile"));
    EXPECT_EQ(read(folder + "/00-READ-ME-FIRST.txt"), QByteArray("Cricut Handoff\nProject: Rose Sign"));
    EXPECT_EQ(fake.clipboard.contents, QStringLiteral("Cricut Handoff\nProject: Rose Sign"));
    EXPECT_EQ(fake.fileBrowser.revealedFolders, QStringList{folder});
    EXPECT_EQ(fake.applicationLauncher.opened, QStringList{QStringLiteral("/apps/cricut.desktop")});

    ASSERT_EQ(fake.folderChooser.requests.size(), 1);
    const FolderRequest& request = fake.folderChooser.requests.front();
    EXPECT_EQ(request.title, QStringLiteral("Choose Cricut Handoff Folder"));
    EXPECT_EQ(request.message,
              QStringLiteral("Choose where Tallowmere should create the Cricut handoff package."));
    EXPECT_EQ(request.confirmButtonText, QStringLiteral("Create Handoff"));
}

TEST_F(HandoffFixture, DesignSpaceRunningNotFoundOrNotStarting) {
    struct Case {
        const char* name;
        bool running;
        bool installed;
        bool starts;
        bool opened;
        int launches;
    };
    const std::vector<Case> cases = {
        {"running: activated, not launched again", true, true, true, true, 0},
        {"installed and starts", false, true, true, true, 1},
        {"installed but does not start", false, true, false, false, 1},
        {"neither running nor installed", false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        FakeDesktop desktop;
        desktop.folderChooser.answer = parent.path();
        if (c.running)
            desktop.applicationLauncher.running = {QStringLiteral("com.cricut.design")};
        if (c.installed)
            desktop.applicationLauncher.installed = {
                {QStringLiteral("com.cricut.design"), QStringLiteral("/x")}};
        desktop.applicationLauncher.startsWhenOpened = c.starts;
        EXPECT_EQ(AppCricutHandoffService::exportPackage(rosePackage(), desktop.desktop).openedDesignSpace,
                  c.opened)
            << c.name;
        EXPECT_EQ(desktop.applicationLauncher.opened.size(), c.launches) << c.name;
        EXPECT_EQ(desktop.applicationLauncher.activated.size(), c.running ? 1 : 0) << c.name;
    }
}

TEST_F(HandoffFixture, CancelWritesNothing) {
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        fake.folderChooser.answer = answer;
        EXPECT_THROW(AppCricutHandoffService::exportPackage(rosePackage(), fake.desktop), UserCancelledError);
    }
    EXPECT_TRUE(QDir(parent.path()).isEmpty());
    EXPECT_FALSE(fake.clipboard.contents.has_value());
    EXPECT_TRUE(fake.fileBrowser.revealedFolders.isEmpty());
}

TEST_F(HandoffFixture, TakenNamesGetTheNextNumber) {
    QDir(parent.path()).mkdir(QStringLiteral("Rose-Sign-Cricut-Handoff"));
    QDir(parent.path()).mkdir(QStringLiteral("Rose-Sign-Cricut-Handoff-2"));
    QFile file(inParent(QStringLiteral("Rose-Sign-Cricut-Handoff-3")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link(inParent(QStringLiteral("nowhere")),
                            inParent(QStringLiteral("Rose-Sign-Cricut-Handoff-4"))));

    EXPECT_EQ(AppCricutHandoffService::exportPackage(rosePackage(), fake.desktop).folderPath,
              inParent(QStringLiteral("Rose-Sign-Cricut-Handoff-5")));

    for (const QString& expected : {QStringLiteral("Cricut-Handoff"), QStringLiteral("Cricut-Handoff-2")}) {
        const CricutHandoffResult blank = AppCricutHandoffService::exportPackage(
            package(QStringLiteral("   "), {{QStringLiteral("a.txt"), QStringLiteral("a")}}), fake.desktop);
        EXPECT_EQ(blank.folderPath, inParent(expected));
    }
}

TEST_F(HandoffFixture, AFailedWriteStopsHalfWayAndNamesThePath) {
    // The second file's folder cannot be made, because the first file holds its name.
    const CricutHandoffPackage blocked =
        package(QStringLiteral("Blocked"), {{QStringLiteral("first.txt"), QStringLiteral("one")},
                                            {QStringLiteral("first.txt/second.txt"), QStringLiteral("two")},
                                            {QStringLiteral("third.txt"), QStringLiteral("three")}});
    try {
        AppCricutHandoffService::exportPackage(blocked, fake.desktop);
        FAIL() << "no error";
    } catch (const UserFacingError& error) {
        EXPECT_TRUE(error.message().contains(inParent(QStringLiteral("Blocked/first.txt")))) << error.what();
    }
    EXPECT_EQ(read(inParent(QStringLiteral("Blocked/first.txt"))), QByteArray("one"));
    EXPECT_FALSE(QFile::exists(inParent(QStringLiteral("Blocked/third.txt"))));
    EXPECT_FALSE(fake.clipboard.contents.has_value());
    EXPECT_TRUE(fake.fileBrowser.revealedFolders.isEmpty());
    EXPECT_TRUE(fake.applicationLauncher.opened.isEmpty());
}

TEST_F(HandoffFixture, PathsThatLeaveThePackageFolderAreRefused) {
    QTemporaryDir outside;
    const std::vector<QString> badPaths = {
        outside.filePath(QStringLiteral("evil.txt")),
        QStringLiteral("../evil.txt"),
        QStringLiteral("a/../../evil.txt"),
        QStringLiteral("a//b.txt"),
        QStringLiteral("./a.txt"),
        QStringLiteral(""),
        QStringLiteral("a/"),
    };
    for (const QString& path : badPaths) {
        EXPECT_THROW(AppCricutHandoffService::exportPackage(
                         package(QStringLiteral("P"), {{path, QStringLiteral("x")}}), fake.desktop),
                     UserFacingError)
            << path.toStdString();
    }
    for (const QString& name : {QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral(".")}) {
        EXPECT_THROW(AppCricutHandoffService::exportPackage(package(name, {}), fake.desktop),
                     UserFacingError);
    }
    EXPECT_FALSE(QFile::exists(inParent(QStringLiteral("evil.txt"))));
    EXPECT_FALSE(QFile::exists(inParent(QStringLiteral("../evil.txt"))));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

} // namespace
