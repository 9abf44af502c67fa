// The AI project builder screen with long pasted texts, driven as the owner drives it on an offscreen
// window: Paste, Build Project, and one keystroke in the paste editor and in another field. Each step
// runs until the window has done everything it set off (layout and drawing included), so a step's time
// is how long the window does not answer. Goals: a paste of up to the field's two million characters,
// in one line or many, within 0.5 s; a build within 0.5 s beyond the builder's own work (BM_ModelBuild);
// a keystroke with a megabyte in the paste editor within 50 ms.
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "viewmodels/ai/AIProjectBuilderModel.h"
#include "views/ScreenEnvironment.h"
#include "views/ai/AIProjectBuilderView.h"

#include "../tests/platform/FakeDesktop.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace tallowmere;

namespace {

enum TextKind { oneLine, lineEvery52, crlfLines, openingBrackets };

const char* kindName(int kind) {
    switch (kind) {
    case oneLine:
        return "one line";
    case lineEvery52:
        return "a line break every 52";
    case crlfLines:
        return "CRLF line ends";
    default:
        return "only '('";
    }
}

// A pasted project description of `length` characters: sentences of prose in one line, in lines of
// 52 characters (with "\n" or "\r\n"), or nothing but '('.
QString pastedText(int kind, qsizetype length) {
    if (kind == openingBrackets) {
        return QString(length, u'(');
    }
    const QString prose = QStringLiteral(
        "Porch welcome sign 24 x 36 inches in matte white vinyl on stained pine with a scalloped border ");
    QString text;
    text.reserve(length + 2);
    qsizetype column = 0;
    for (qsizetype i = 0; text.size() < length; ++i) {
        if (kind != oneLine && column == 52) {
            text += kind == crlfLines ? QStringLiteral("\r\n") : QStringLiteral("\n");
            column = 0;
            continue;
        }
        text += prose.at(i % prose.size());
        ++column;
    }
    text.truncate(length);
    return text;
}

// Types one "a", or takes the last character back.
void typeInto(QWidget* field, bool takeBack) {
    const int key = takeBack ? Qt::Key_Backspace : Qt::Key_A;
    const QString text = takeBack ? QString() : QStringLiteral("a");
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

// Runs everything a step set off: layout, the parts laid out on later turns, and drawing.
void settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int turn = 0; turn < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++turn) {
    }
}

struct Screen {
    QTemporaryDir folder;
    ModelContainer container{folder.path(), recordTypes(TallowmereSchema())};
    FakeDesktop desktop;
    ScreenNavigation navigation;
    ScreenEnvironment environment{container.mainContext(), desktop.desktop, navigation, systemClock()};
    AIProjectBuilderModel work;
    AIProjectBuilderView view{environment, work};

    Screen() {
        view.resize(1280, 800);
        view.show();
        settle();
    }
    void click(const char* name) {
        view.findChild<QPushButton*>(QString::fromLatin1(name))->click();
        settle();
    }
    void paste(const QString& text) {
        desktop.clipboard.contents = text;
        click("paste");
    }
};

void label(benchmark::State& state) {
    state.SetLabel(std::to_string(state.range(1)) + " characters, " + kindName(int(state.range(0))));
}

void BM_ScreenPaste(benchmark::State& state) {
    label(state);
    const QString text = pastedText(int(state.range(0)), state.range(1));
    Screen screen;
    for (auto _ : state) {
        screen.paste(text);
        state.PauseTiming();
        screen.click("clearPaste");
        state.ResumeTiming();
    }
}

void BM_ScreenBuild(benchmark::State& state) {
    label(state);
    Screen screen;
    screen.paste(pastedText(int(state.range(0)), state.range(1)));
    for (auto _ : state) {
        screen.click("buildProject");
    }
}

// The builder's own work for the same build, without the screen.
void BM_ModelBuild(benchmark::State& state) {
    label(state);
    AIProjectBuilderModel model;
    model.pastedPrompt = pastedText(int(state.range(0)), state.range(1));
    for (auto _ : state) {
        model.buildPastedProject();
    }
}

// Each step types one character into the field or takes it back, and waits for the window.
void typeAndTakeBack(benchmark::State& state, QWidget* field) {
    field->setFocus();
    settle();
    bool typed = false;
    for (auto _ : state) {
        typeInto(field, typed);
        settle();
        typed = !typed;
    }
}

// One character typed at the end of the paste editor, then taken back.
void BM_ScreenKeystrokeInPaste(benchmark::State& state) {
    label(state);
    Screen screen;
    screen.paste(pastedText(int(state.range(0)), state.range(1)));
    auto* editor = screen.view.findChild<QPlainTextEdit*>(QStringLiteral("pastedPrompt"));
    editor->moveCursor(QTextCursor::End);
    typeAndTakeBack(state, editor);
}

// One character typed into the working title while the paste editor holds the text.
void BM_ScreenKeystrokeElsewhere(benchmark::State& state) {
    label(state);
    Screen screen;
    screen.paste(pastedText(int(state.range(0)), state.range(1)));
    screen.view.findChild<QWidget*>(QStringLiteral("structuredFields"))->show();
    typeAndTakeBack(state, screen.view.findChild<QLineEdit*>(QStringLiteral("ideaTitle")));
}

constexpr qsizetype megabyte = 1 << 20;
constexpr qsizetype fieldCap = AIProjectBuilderModel::maxPastedLength;

void longTexts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({lineEvery52, megabyte})
        ->Args({crlfLines, megabyte})
        ->Args({oneLine, megabyte})
        ->Args({openingBrackets, 200'000})
        ->Args({lineEvery52, fieldCap})
        ->Args({oneLine, fieldCap})
        ->Args({openingBrackets, fieldCap});
}

void megabyteTexts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({lineEvery52, megabyte})->Args({crlfLines, megabyte})->Args({oneLine, megabyte});
}

} // namespace

BENCHMARK(BM_ScreenPaste)->Apply(longTexts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScreenBuild)->Apply(longTexts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ModelBuild)->Apply(longTexts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScreenKeystrokeInPaste)->Apply(megabyteTexts)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScreenKeystrokeElsewhere)->Apply(megabyteTexts)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
