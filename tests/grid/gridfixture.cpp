#include "tests/grid/gridfixture.h"

#include "session/globals.h"

#include <QTest>
#include <QtEndian>

GridFixture::GridFixture()
{
    Globals::installSessionViews(&grid, &window);
    grid.resize(1288, 279);
    grid.show();
}

GridFixture::~GridFixture()
{
    Globals::reset();
}

tvqSession &GridFixture::load(int count, int version)
{
    const int recordBytes = version == 2 ? 24 : 14;
    QByteArray image(12 + count * recordBytes, '\0');
    const quint16 header[] = {quint16(count), 7, 0, quint16(version), 0, 0};
    for (int i = 0; i < 6; ++i)
        qToLittleEndian(header[i], image.data() + 2 * i);
    Globals::CurSession = std::make_shared<tvqSession>(image);
    window.version = version - 1;
    for (int n = 0; n < count; ++n) {
        tvqSegment &segment = current().Segments()[std::size_t(n)];
        segment.setValue(0, quint32(n * 100));
        segment.setValue(1, quint32(1000 + n));
        segment.setValue(2, 200);
        for (int field = 4; field < current().FieldsPerSeg(); ++field)
            segment.setValue(quint8(field), 128);
        if (version == 2) {
            segment.setValue(10, 1);
            segment.setValue(11, 0);
            segment.setValue(12, 2);
            segment.setValue(16, 3);
        }
    }
    current().Header().setValue(2, quint16(current().CalcSessTime()));
    grid.FillTable(current());
    grid.setColumnCount(current().FieldsPerSeg() + 1);
    return current();
}

tvqSession &GridFixture::current()
{
    return *Globals::CurSession;
}

int GridFixture::undoCount()
{
    return int(tvqSession::UndoBuffer.size());
}

QPoint GridFixture::cellCentre(int row, int column) const
{
    return grid.visualRect(grid.model()->index(row, column)).center();
}

void GridFixture::click(int row, int column, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cellCentre(row, column));
}

QStringList GridFixture::columnTexts(int column) const
{
    QStringList texts;
    for (int row = 0; row < grid.ListCount(); ++row)
        texts << grid.Cell(row, column);
    return texts;
}
