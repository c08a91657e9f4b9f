/*
 * Builds the fixture's session images and loads them into a shown grid the way the main window
 * does. gridFixtureSession writes each segment's fields so every segment is told apart by its time
 * and beat, and the name fields hold fixed table indexes in version 2. load writes the bytes to a
 * file in a temporary directory, opens it through the document and then sizes the grid to one
 * column per field plus the segment-number column. The remaining helpers read cell positions,
 * click cells and collect texts for the tests.
 */
#include "tests/grid/gridfixture.h"

#include "tests/support/sessionimage.h"

#include <QTest>

GridFixture::GridFixture()
{
    // Shown at this size so headers, columns and visual rects have real geometry.
    grid.resize(1288, 279);
    grid.show();
}

QByteArray gridFixtureSession(int count, int version)
{
    SessionImage image(count, quint16(version));
    // Version 2 records hold 20 fields, any other version 10.
    const int fields = version == 2 ? 20 : 10;
    for (int n = 0; n < count; ++n) {
        // Time n * 100 shows as n.00, beat 1000 + n as 10.0n and field 2 as 2.00; field 3 is left
        // as the image has it.
        image.field(n, 0, quint16(n * 100)).field(n, 1, quint16(1000 + n)).field(n, 2, 200);
        // Fields from 4 on hold 128, which the grid shows as 50%.
        for (int field = 4; field < fields; ++field)
            image.field(n, field, 128);
        if (version == 2)
            image.field(n, 10, 1).field(n, 11, 0).field(n, 12, 2).field(n, 16, 3);
    }
    return image.lengthFromTimes();
}

const tvqSession &GridFixture::load(int count, int version)
{
    return load(gridFixtureSession(count, version));
}

const tvqSession &GridFixture::load(const QByteArray &image)
{
    // load gives back a refusal text or nullopt; any refusal fails the test but the grid is still
    // sized and returned.
    const std::optional<QString> refused = document.load(writeFileIn(dir.path(), QStringLiteral("grid.tvq"), image));
    EXPECT_EQ(refused, std::nullopt);
    // One column per field plus the segment-number column: 21 for version 2, 11 for version 1.
    grid.setColumnCount(document.fieldsPerSegment() + 1);
    return current();
}

QPoint GridFixture::cellCentre(int row, int column) const
{
    // The centre of the cell's visual rect, in the viewport's coordinates, which click sends its
    // events to.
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

QList<int> segmentOrderOf(const SessionDocument &document)
{
    QList<int> order;
    for (int row = 0; row < document.rowCount(); ++row)
        order << int(*document.storedValue(row, 1)) - 1000;
    return order;
}
