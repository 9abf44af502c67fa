// One keystroke in the Ideas screen's description field while it holds 1 MB, as one line and as lines of
// 80 characters, until the screen has answered it and drawn itself (goal: within 50 ms).
#include "models/AIProjectModels.h"
#include "models/TallowmereSchema.h"
#include "services/IdeaActions.h"
#include "store/ModelContainer.h"
#include "views/ScreenEnvironment.h"
#include "views/ideas/IdeasView.h"

#include "../tests/platform/FakeDesktop.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <chrono>

using namespace tallowmere;

namespace {

using Clock = std::chrono::steady_clock;

constexpr qsizetype description = 1'000'000;

void settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int turn = 0; turn < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++turn) {
    }
}

QString descriptionText(qsizetype lineLength) {
    const QString words = QStringLiteral("Layered porch sign in matte white vinyl on stained pine ");
    QString text;
    text.reserve(description);
    while (text.size() < description)
        text += words;
    text.truncate(description);
    if (lineLength > 0) {
        for (qsizetype at = lineLength; at < text.size(); at += lineLength + 1)
            text[at] = u'\n';
    }
    return text;
}

void typeLetter(QWidget* field, QChar letter) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

// Ten keystrokes in the middle of the description of the shown idea, each until the screen is still.
void descriptionKeystroke(benchmark::State& state, qsizetype lineLength) {
    QTemporaryDir folder;
    ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
    ModelContext& context = container.mainContext();
    context.setAutosaveEnabled(false);
    AIProjectIdea* idea = IdeaActions::createQuickIdea(context, QStringLiteral("Porch sign"), systemClock());
    IdeaActions::setText(context, *idea, IdeaText::originalDescription, descriptionText(lineLength));
    for (int i = 0; i < 20; ++i)
        IdeaActions::createQuickIdea(context, QStringLiteral("Idea %1").arg(i), systemClock());
    FakeDesktop desktop;
    ScreenNavigation navigation;
    ScreenEnvironment environment{context, desktop.desktop, navigation, systemClock()};
    IdeasView view(environment);
    view.resize(1280, 800);
    view.show();
    settle();
    auto* list = view.findChild<QListView*>(QStringLiteral("ideaList"));
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->index(row, 0).data().toString() == QStringLiteral("Porch sign"))
            list->setCurrentIndex(list->model()->index(row, 0));
    }
    settle();
    auto* field = view.findChild<QPlainTextEdit*>(QStringLiteral("ideaDescription"));
    if (!field || field->document()->characterCount() <= description) {
        state.SkipWithError("the description field does not hold the idea's description");
        return;
    }
    field->setFocus();
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(int(description / 2));
    field->setTextCursor(cursor);
    settle();
    for (auto _ : state) {
        const auto start = Clock::now();
        typeLetter(field, u'x');
        settle();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("ideas/keystroke: 1 MB description, one line",
                                 [](benchmark::State& state) { descriptionKeystroke(state, 0); })
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ideas/keystroke: 1 MB description, lines of 80",
                                 [](benchmark::State& state) { descriptionKeystroke(state, 80); })
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
