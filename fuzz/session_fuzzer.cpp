// Any bytes as a session file: load, read every header word and field as
// value and text, rebuild through a grid (with texts from the input),
// split, undo and let a requested repair run.

#include "session/globals.h"
#include "session/tvqsession.h"
#include "tests/fakes/fakesessiongrid.h"
#include "tests/fakes/fakesessionwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

void readEverything(const tvqSession &session)
{
    for (int n = 0; n < 256; ++n) {
        (void)session.Header().Value(quint8(n));
        (void)session.Header().ValAsString(quint8(n));
    }
    for (const tvqSegment &segment : session.Segments()) {
        for (int f = 0; f < 22; ++f) {
            (void)segment.Value(quint8(f));
            (void)segment.text(quint8(f));
        }
    }
    (void)session.CalcSessTime();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("corvisa.info=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("fuzz.tvq"));
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Tens of thousands of segments take the same paths as a few hundred,
    // only seconds slower under the sanitizers.
    if (bytes.size() >= 2)
        bytes[1] = char(bytes[1] & 0x01);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 0;
    }

    FakeSessionGrid grid;
    FakeSessionWindow window;
    if (size > 0) {
        window.version = data[0] % 4 - 1;
        window.colorControlMode = data[size - 1] % 6 - 1;
        window.globalColorSet = data[size / 2] % 19 - 1;
    }
    Globals::installSessionViews(&grid, &window);

    if (tvqSession::Load(path)) {
        readEverything(*Globals::CurSession);

        // The input's last bytes as the texts of the last row.
        const qsizetype textSize = std::min<qsizetype>(bytes.size(), FakeSessionGrid::CellCapacity);
        const QLatin1StringView text(bytes.constData() + bytes.size() - textSize, textSize);
        for (int column = 1; column < FakeSessionGrid::Columns; ++column)
            grid.setCell(grid.rowCount() - 1, column, text);
        tvqSession::Update(grid);
        readEverything(*Globals::CurSession);

        Globals::CurSession->SplitSegment(1, grid);
        tvqSession::Update(grid);
        tvqSession::Undo();
        readEverything(*Globals::CurSession);
    }
    // Runs the repair if a read beyond the image asked for one.
    QCoreApplication::processEvents();

    Globals::reset();
    return 0;
}
