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

// What the user sees is painted: the events the step posted, then the window.
void painted(MainWindow &window)
{
    QCoreApplication::processEvents();
    window.repaint();
}

void undoQuietly(MainWindow &window)
{
    window.document().undo();
    painted(window);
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
        painted(window);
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
        painted(window);
        state.ResumeTiming();
        window.menuItem(QStringLiteral("EditUndo"))->trigger();
        painted(window);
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
        painted(window);
    }
}
BENCHMARK(BM_SessionLengthStep)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

// The largest session less one, so the step has room to add a segment.
void BM_Split(benchmark::State &state)
{
    MainWindow &window = openWindow(int(state.range(0)) - 1);
    for (auto _ : state) {
        state.PauseTiming();
        window.SessionTable()->setListIndex(5);
        painted(window);
        state.ResumeTiming();
        QTest::mouseClick(window.SplitButton(), Qt::LeftButton);
        painted(window);
        state.PauseTiming();
        undoQuietly(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Split)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

void BM_Add(benchmark::State &state)
{
    MainWindow &window = openWindow(int(state.range(0)) - 1);
    for (auto _ : state) {
        QTest::mouseClick(window.AddButton(), Qt::LeftButton);
        painted(window);
        state.PauseTiming();
        undoQuietly(window);
        state.ResumeTiming();
    }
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
    for (auto _ : state) {
        state.PauseTiming();
        window.SessionTable()->setListIndex(100);
        painted(window);
        state.ResumeTiming();
        window.menuItem(QStringLiteral("EditPaste"))->trigger();
        painted(window);
        state.PauseTiming();
        undoQuietly(window);
        state.ResumeTiming();
    }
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
    for (auto _ : state) {
        state.PauseTiming();
        window.SessionTable()->selectRows(rows);
        painted(window);
        state.ResumeTiming();
        QTest::mouseClick(window.ClearButton(), Qt::LeftButton);
        painted(window);
        state.PauseTiming();
        undoQuietly(window);
        state.ResumeTiming();
    }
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
