#include "grid/customlistbox.h"
#include "session/globals.h"
#include "session/sessionwindow.h"
#include "session/tvqsession.h"

#include <QApplication>
#include <QFile>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

// The main window as far as a rebuild asks: version 2, nothing else.
class BenchWindow final : public SessionWindow
{
public:
    int versionIndex() const override { return 1; }
    int colorControlModeIndex() const override { return 0; }
    int globalColorSetIndex() const override { return 0; }
    void setContentsChanged(bool) override {}
    void Initialize() override {}
    bool Save() override { return false; }
    void showMessage(const QString &) override {}
    void relaunch(const QStringList &) override {}
    void quit() override {}
};

// A version-2 session of count segments with varied values.
std::shared_ptr<tvqSession> sessionOf(int count)
{
    QByteArray image(12 + count * 24, '\0');
    const quint16 header[] = {quint16(count), 7, 0, 2, 0, 0};
    for (int i = 0; i < 6; ++i)
        qToLittleEndian(header[i], image.data() + 2 * i);
    auto session = std::make_shared<tvqSession>(image);
    for (int n = 0; n < count; ++n) {
        tvqSegment &segment = session->Segments()[std::size_t(n)];
        for (quint8 field = 0; field < 20; ++field)
            segment.setValue(field, quint32((n * 7 + field * 13) % (field >= 10 && field <= 12 ? 6 : field == 16 ? 17 : 256)));
    }
    return session;
}

long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}

// First, before other benchmarks leave freed memory in the process.
void BM_FilledGridMemory(benchmark::State &state)
{
    const auto session = sessionOf(65535);
    for (auto _ : state) {
        const long before = residentBytes();
        auto *grid = new CustomListBox;
        grid->resize(1288, 279);
        grid->show();
        grid->FillTable(*session);
        QApplication::processEvents(); // lay out and paint the visible rows once
        state.counters["resident_MB"] = double(residentBytes() - before) / (1024 * 1024);
        delete grid;
    }
}
BENCHMARK(BM_FilledGridMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FillTable(benchmark::State &state)
{
    const auto session = sessionOf(int(state.range(0)));
    CustomListBox grid;
    for (auto _ : state)
        grid.FillTable(*session);
    state.counters["rows"] = double(grid.ListCount());
}
BENCHMARK(BM_FillTable)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

void BM_RebuildThroughTheGrid(benchmark::State &state)
{
    BenchWindow window;
    CustomListBox grid;
    Globals::installSessionViews(&grid, &window);
    Globals::CurSession = sessionOf(int(state.range(0)));
    grid.FillTable(*Globals::CurSession);
    for (auto _ : state)
        tvqSession::Update(grid);
    state.counters["undo"] = double(tvqSession::UndoBuffer.size());
    Globals::reset();
}
BENCHMARK(BM_RebuildThroughTheGrid)->Arg(65535)->Unit(benchmark::kMillisecond);

// Scrolling paints the visible rows only, so a repaint costs the same
// whatever the number of rows.
void BM_RepaintScrolled(benchmark::State &state)
{
    const auto session = sessionOf(int(state.range(0)));
    CustomListBox grid;
    grid.resize(1288, 279);
    grid.show();
    grid.FillTable(*session);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
