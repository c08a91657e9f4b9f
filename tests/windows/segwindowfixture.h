#pragma once

#include "tests/grid/gridfixture.h"
#include "windows/segwindow.h"

#include <QWidget>

class FakeDialogs;

// The grid fixture's session and grid, with a main window of its own that
// the segment window opens below, wired as the main window wires them.
class SegWindowFixture : public GridFixture
{
protected:
    SegWindowFixture();
    ~SegWindowFixture() override;

    // A real double click on the row's number cell, which selects the row.
    SegWindow &doubleClickRow(int row);
    // The grid's double click while no row is selected.
    SegWindow &doubleClickWithoutSelection();

    // Shows the window and gives it the activation, as a click into it does.
    static bool activate(QWidget &window);

    QString cellOf(int row, int field) const;
    const tvqSegment segment(int row) const { return current().segment(row); }

    QWidget mainWindow;
    FakeDialogs *dialogs = nullptr;
};
