// The session grid over a document: painting costs the visible rows only.

#include "bench/support/benchsession.h"
#include "grid/customlistbox.h"
#include "session/sessiondocument.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Scrolling paints the visible rows only, so a repaint costs the same
// whatever the number of rows.
void BM_RepaintScrolled(benchmark::State &state)
{
    QTemporaryDir dir;
    SessionDocument document;
    if (document.load(writeBenchSession(dir.path(), int(state.range(0)))))
        qFatal("cannot load the session file");
    CustomListBox grid(document);
    grid.resize(1288, 279);
    grid.show();
    int top = 0;
    for (auto _ : state) {
        top = (top + 7) % std::max(1, grid.ListCount() - 20);
        grid.setScrollPosition(top);
        benchmark::DoNotOptimize(grid.viewport()->grab());
    }
}
BENCHMARK(BM_RepaintScrolled)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("corvisa.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
