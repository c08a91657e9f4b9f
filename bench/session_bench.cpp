// The session model at the format's sizes: load, rebuild, undo, length and
// split, and what one undo snapshot costs in memory.

#include "session/globals.h"
#include "session/tvqsession.h"
#include "tests/fakes/fakesessiongrid.h"
#include "tests/fakes/fakesessionwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// A version-2 session of count segments whose fields all differ from
// segment to segment, so every conversion does real work.
QByteArray sessionImage(int count)
{
    const QList<quint16> header{quint16(count), 7, 0, 2, 2, 3};
    QByteArray image((6 + 12 * count) * 2, '\0');
    for (int i = 0; i < header.size(); ++i)
        qToLittleEndian(header[i], image.data() + 2 * i);
    auto session = std::make_shared<tvqSession>(image);
    for (tvqSegment segment : session->Segments()) {
        const int n = segment.SegNum();
        for (quint8 f = 0; f < 20; ++f) {
            const quint32 value = f < 4 ? (n * 37 + f * 101) % 65536
                                : f >= 10 && f <= 12 ? (n + f) % 6
                                : f == 16 ? (n + f) % 17
                                : (n * 7 + f * 13) % 256;
            segment.setValue(f, value);
        }
    }
    return session->Raw();
}

// The model with its grid and window, over a session file of count segments.
class Model
{
public:
    explicit Model(int count)
    {
        QLoggingCategory::setFilterRules(QStringLiteral("corvisa.info=false"));
        window.colorControlMode = 2;
        window.globalColorSet = 3;
        Globals::installSessionViews(&grid, &window);
        path = QDir(dir.path()).filePath(QStringLiteral("bench.tvq"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(sessionImage(count)) < 0)
            qFatal("cannot write the session file");
        file.close();
        if (!tvqSession::Load(path))
            qFatal("cannot load the session file");
        // One rebuild brings every percent byte to its quantised value, so
        // later rebuilds of unchanged texts change no byte.
        tvqSession::Update(grid);
    }
    ~Model() { Globals::reset(); }

    QTemporaryDir dir;
    QString path;
    FakeSessionGrid grid;
    FakeSessionWindow window;
};

// Bytes the allocator hands out, small blocks and mapped ones alike.
std::size_t bytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void Load(benchmark::State &state)
{
    Model model(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tvqSession::Load(model.path));
}

void Update(benchmark::State &state)
{
    Model model(int(state.range(0)));
    for (auto _ : state)
        tvqSession::Update(model.grid);
    state.SetComplexityN(state.range(0));
}

void Undo(benchmark::State &state)
{
    Model model(int(state.range(0)));
    int edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        model.grid.setCell(1, 2, (edit++ % 2) ? u"1.00" : u"2.00");
        tvqSession::Update(model.grid);
        state.ResumeTiming();
        benchmark::DoNotOptimize(tvqSession::Undo());
    }
}

void CalcSessTime(benchmark::State &state)
{
    Model model(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Globals::CurSession->CalcSessTime());
}

void SplitSegment(benchmark::State &state)
{
    Model model(int(state.range(0)));
    const int middle = int(state.range(0)) / 2;
    for (auto _ : state) {
        Globals::CurSession->SplitSegment(middle, model.grid);
        state.PauseTiming();
        model.grid.FillTable(*Globals::CurSession);
        state.ResumeTiming();
    }
}

// What the undo stack keeps per rebuild: the session that a rebuild
// replaces, measured as the growth of the allocator's bytes in use.
void SnapshotMemory(benchmark::State &state)
{
    const int count = int(state.range(0));
    Model model(count);
    std::size_t snapshot = 0;
    int edit = 0;
    for (auto _ : state) {
        model.grid.setCell(1, 2, (edit++ % 2) ? u"1.00" : u"2.00");
        const std::size_t before = bytesInUse();
        tvqSession::Update(model.grid);
        snapshot = bytesInUse() - before;
        state.PauseTiming();
        tvqSession::UndoBuffer.clear();
        state.ResumeTiming();
    }
    const double image = double(Globals::CurSession->Raw().size());
    state.counters["snapshot_bytes"] = double(snapshot);
    state.counters["image_bytes"] = image;
    state.counters["extra_per_segment"] = (double(snapshot) - image) / count;
}

const std::vector<std::int64_t> Sizes{100, 1000, 65535};

BENCHMARK(Load)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond);
BENCHMARK(Update)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(Undo)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond);
BENCHMARK(CalcSessTime)->ArgsProduct({Sizes})->Unit(benchmark::kMicrosecond);
BENCHMARK(SplitSegment)->ArgsProduct({Sizes})->Unit(benchmark::kMicrosecond);
BENCHMARK(SnapshotMemory)->ArgsProduct({Sizes})->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
