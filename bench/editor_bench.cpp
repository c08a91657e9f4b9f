// The editor end to end: the real main window, offscreen, on a session of
// the format's largest size. Each step is done as the user does it, through
// the program's own roads, and timed until the window has painted.

#include "app/app.h"
#include "app/tvqfiletypes.h"
#include "bench/support/benchsession.h"
#include "controls/timecontrol.h"
#include "grid/customlistbox.h"
#include "session/sessiondocument.h"
#include "tests/fakes/fakeservices.h"
#include "windows/mainwindow.h"
#include "windows/startup.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The session file of count segments, written once.
QString sessionFile(int count)
{
    static QHash<int, QString> paths;
    if (!paths.contains(count))
        paths.insert(count, writeBenchSession(folder().path(), count));
    return paths.value(count);
}

// The window with the session open and painted.
MainWindow &openWindow(int count)
{
    App::OpenDocument(sessionFile(count));
    MainWindow *window = MainWindow::instance();
    window->repaint();
    return *window;
}

// What the user sees is painted: the events the step posted, among them the
// window's update request, which paints what the step changed, as on screen.
// A repaint of the whole window on top would time the static controls too.
void painted()
{
    QCoreApplication::processEvents();
}

void undoQuietly(MainWindow &window)
{
    window.document().undo();
    painted();
}

// Times each step from the user's input to the painted window. The step is
// undone untimed, so that every round starts from the same session, and
// prepare runs untimed before it.
template <typename Prepare, typename Step>
void timeUndoneSteps(benchmark::State &state, MainWindow &window, Prepare prepare, Step step)
{
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        painted();
        state.ResumeTiming();
        step();
        painted();
        state.PauseTiming();
        undoQuietly(window);
        state.ResumeTiming();
    }
}

QPoint cellCentre(const CustomListBox &grid, int row, int field)
{
    return grid.visualRect(grid.model()->index(row, grid.FindColByField(field))).center();
}

// First, so that no other benchmark has grown the process before.
void BM_ResidentMemoryAfterOpening(benchmark::State &state)
{
    for (auto _ : state)
        openWindow(int(state.range(0)));
    state.counters["resident_MB"] = double(residentBytes()) / (1024 * 1024);
}
BENCHMARK(BM_ResidentMemoryAfterOpening)->Arg(65535)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State &state)
{
    for (auto _ : state)
        openWindow(int(state.range(0)));
}
BENCHMARK(BM_Open)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

// A click on a cell, a number typed and Return: one commit.
void BM_CellEdit(benchmark::State &state)
{
    MainWindow &window = openWindow(int(state.range(0)));
    CustomListBox &grid = *window.SessionTable();
    int edit = 0;
    for (auto _ : state) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 2, 1));
        QTest::keyClicks(QApplication::focusWidget(), (edit++ % 2) ? QStringLiteral("12") : QStringLiteral("13"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        painted();
    }
}
BENCHMARK(BM_CellEdit)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

void BM_Undo(benchmark::State &state)
{
    MainWindow &window = openWindow(int(state.range(0)));
    int edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.document().setTexts({{2, 1, (edit++ % 2) ? QStringLiteral("12.00") : QStringLiteral("13.00")}});
        painted();
        state.ResumeTiming();
        window.menuItem(QStringLiteral("EditUndo"))->trigger();
        painted();
    }
}
BENCHMARK(BM_Undo)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

// The Up key in the minutes of the session length, and Down again.
void BM_SessionLengthStep(benchmark::State &state)
{
    MainWindow &window = openWindow(int(state.range(0)));
    QLineEdit *minutes = window.SessTime()->MinText();
    minutes->setFocus();
    int step = 0;
    for (auto _ : state) {
        QTest::keyClick(minutes, (step++ % 2) ? Qt::Key_Down : Qt::Key_Up);
        painted();
    }
}
BENCHMARK(BM_SessionLengthStep)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

// The largest session less one, so the step has room to add a segment.
void BM_Split(benchmark::State &state)
{
    MainWindow &window = openWindow(int(state.range(0)) - 1);
    timeUndoneSteps(
        state, window, [&] { window.SessionTable()->setListIndex(5); },
        [&] { QTest::mouseClick(window.SplitButton(), Qt::LeftButton); });
}
BENCHMARK(BM_Split)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

void BM_Add(benchmark::State &state)
{
    MainWindow &window = openWindow(int(state.range(0)) - 1);
    timeUndoneSteps(
        state, window, [] {}, [&] { QTest::mouseClick(window.AddButton(), Qt::LeftButton); });
}
BENCHMARK(BM_Add)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

// Ten rows from the clipboard, pasted over the selected row and below.
void BM_Paste(benchmark::State &state)
{
    MainWindow &window = openWindow(int(state.range(0)));
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("0\t12.00\t5.50\t200.00\t210.00\t50%\t25%\t0%\t100%\t75%\t60%");
    QGuiApplication::clipboard()->setText(lines.join(u'\n'));
    timeUndoneSteps(
        state, window, [&] { window.SessionTable()->setListIndex(100); },
        [&] { window.menuItem(QStringLiteral("EditPaste"))->trigger(); });
}
BENCHMARK(BM_Paste)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

// A thousand rows selected apart from each other, then "-".
void BM_DeleteThousandSelectedRows(benchmark::State &state)
{
    const int count = int(state.range(0));
    MainWindow &window = openWindow(count);
    QList<int> rows;
    for (int i = 0; i < 1000; ++i)
        rows << 1 + i * ((count - 2) / 1000);
    timeUndoneSteps(
        state, window, [&] { window.SessionTable()->selectRows(rows); },
        [&] { QTest::mouseClick(window.ClearButton(), Qt::LeftButton); });
}
BENCHMARK(BM_DeleteThousandSelectedRows)->Arg(65535)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TVQFileTypes::Initialize();
    App app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("corvisa.info=false"));
    const FakeServices services;
    StartUp(QString());
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete MainWindow::instance();
    return 0;
}
