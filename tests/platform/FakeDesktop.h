/*
 * Provides a recording fake for each desktop service, and FakeDesktop, which owns one of each and
 * builds a Desktop over them. Each fake appends what it is asked into public lists and answers
 * from public fields that a test sets beforehand.
 */
#pragma once

#include "platform/Desktop.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallowmere {

// Answers the save dialog with a path, or with a cancel when `answer` is empty.
class FakeSaveDialog : public SaveDialog {
public:
    // nullopt answers as a cancel.
    std::optional<QString> answer;
    QList<SaveRequest> requests;

    // The request is recorded even when the answer is a cancel.
    std::optional<QString> chooseSaveLocation(QWidget*, const SaveRequest& request) override {
        requests.append(request);
        return answer;
    }
};

class FakeFolderChooser : public FolderChooser {
public:
    std::optional<QString> answer;
    QList<FolderRequest> requests;

    std::optional<QString> chooseFolder(QWidget*, const FolderRequest& request) override {
        requests.append(request);
        return answer;
    }
};

class FakeClipboard : public Clipboard {
public:
    // nullopt stands for a clipboard without text.
    std::optional<QString> contents;

    std::optional<QString> text() const override { return contents; }
    void setText(const QString& text) override { contents = text; }
};

class FakeFileBrowser : public FileBrowser {
public:
    QStringList revealedFolders;

    void revealFolder(const QString& folder) override { revealedFolders.append(folder); }
};

// Knows the applications in `running` (activated) and `installed` (identifier -> location).
class FakeApplicationLauncher : public ApplicationLauncher {
public:
    QStringList running;
    QList<std::pair<QString, QString>> installed;
    QStringList activated;
    QStringList opened;

    // Only identifiers listed in `running` are activated, and each activation is appended to
    // `activated`.
    bool activateRunningApplication(const QString& identifier) override {
        if (!running.contains(identifier))
            return false;
        activated.append(identifier);
        return true;
    }
    // The first pair with the identifier wins. The fallback path is ignored, so nothing is found
    // unless it is listed in `installed`.
    std::optional<QString> findApplication(const QString& identifier, const QString&) const override {
        for (const auto& [id, location] : installed) {
            if (id == identifier)
                return location;
        }
        return std::nullopt;
    }
    // Whether a program asked to open starts.
    bool startsWhenOpened = true;

    // Every location asked for is recorded, whatever startsWhenOpened says.
    bool openApplication(const QString& location) override {
        opened.append(location);
        return startsWhenOpened;
    }
};

struct PrintJob {
    QString text;
    QString jobTitle;
};

class FakePrinter : public Printer {
public:
    QList<PrintJob> jobs;

    void printText(QWidget*, const QString& text, const QString& jobTitle) override {
        jobs.append({text, jobTitle});
    }
};

// Every desktop service as a fake; hand `desktop` to the code under test and read the fakes.
struct FakeDesktop {
    FakeSaveDialog saveDialog;
    FakeFolderChooser folderChooser;
    FakeClipboard clipboard;
    FakeFileBrowser fileBrowser;
    FakeApplicationLauncher applicationLauncher;
    FakePrinter printer;
    // Members are built in declaration order, so every fake exists before `desktop` is given them.
    Desktop desktop{saveDialog, folderChooser, clipboard, fileBrowser, applicationLauncher, printer};
};

} // namespace tallowmere
