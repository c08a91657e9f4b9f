// The session document at the format's sizes: load, rebuild, undo, length
// and split, and what an undo step holds.

#include "bench/support/benchsession.h"
#include "session/sessiondocument.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A document over a session file of count segments, rebuilt once, so the
// percent bytes are in the form their texts give and later rebuilds of
// untouched rows change nothing.
class Model
{
public:
    explicit Model(int count)
        : path(writeBenchSession(dir.path(), count))
    {
        QLoggingCategory::setFilterRules(QStringLiteral("corvisa.info=false"));
        if (document.load(path))
            qFatal("cannot load the session file");
        document.rebuild();
    }

    QTemporaryDir dir;
    QString path;
    SessionDocument document;
};

void Load(benchmark::State &state)
{
    Model model(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(model.document.load(model.path));
}

// One cell's text and the rebuild it ends in.
void CellEdit(benchmark::State &state)
{
    Model model(int(state.range(0)));
    int edit = 0;
    for (auto _ : state)
        model.document.setTexts({{1, 2, (edit++ % 2) ? QStringLiteral("1.00") : QStringLiteral("2.00")}});
    state.SetComplexityN(state.range(0));
}

void Undo(benchmark::State &state)
{
    Model model(int(state.range(0)));
    int edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        model.document.setTexts({{1, 2, (edit++ % 2) ? QStringLiteral("1.00") : QStringLiteral("2.00")}});
        state.ResumeTiming();
        benchmark::DoNotOptimize(model.document.undo());
    }
}

void CalcSessTime(benchmark::State &state)
{
    Model model(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(model.document.session().CalcSessTime());
}

void SplitSegment(benchmark::State &state)
{
    Model model(int(state.range(0)) - 1);
    const int middle = int(state.range(0)) / 2;
    for (auto _ : state) {
        model.document.splitSegments({middle});
        state.PauseTiming();
        model.document.undo();
        state.ResumeTiming();
    }
}

// What the undo steps hold: one cell's edit, and a rescale of every time.
void UndoStepMemory(benchmark::State &state)
{
    Model model(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        while (model.document.undo()) {}
        state.ResumeTiming();
        model.document.setTexts({{1, 2, QStringLiteral("1.00")}});
        state.counters["one_cell_step_bytes"] = double(model.document.undoCost());
        const qsizetype oneCell = model.document.undoCost();
        model.document.rescaleTimes(quint16(model.document.session().CalcSessTime() / 2));
        state.counters["every_time_step_bytes"] = double(model.document.undoCost() - oneCell);
    }
    state.counters["image_bytes"] = double(model.document.session().Raw().size());
}

const std::vector<std::int64_t> Sizes{100, 1000, 65535};

BENCHMARK(Load)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond);
BENCHMARK(CellEdit)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(Undo)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond);
BENCHMARK(CalcSessTime)->ArgsProduct({Sizes})->Unit(benchmark::kMicrosecond);
BENCHMARK(SplitSegment)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond);
BENCHMARK(UndoStepMemory)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
