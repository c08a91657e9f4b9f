#pragma once

#include "grid/customlistbox.h"
#include "session/tvqsession.h"
#include "tests/fakes/fakesessionwindow.h"

#include <QByteArray>

#include <gtest/gtest.h>

// A shown grid of the main window's size over a current session whose
// segment n holds distinct values: time n.00, beat 10.0n, left pitch 2.00,
// percent fields 50%, sound waveform Square, colour set "3. R/G - LR".
class GridFixture : public ::testing::Test
{
protected:
    GridFixture();
    ~GridFixture() override;

    // Makes a session of count segments current and fills the grid from it.
    tvqSession &load(int count, int version = 2);
    static tvqSession &current();
    static int undoCount();

    // Where a cell is, in the coordinates of the grid's viewport.
    QPoint cellCentre(int row, int column) const;
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {});
    QStringList columnTexts(int column) const;

    FakeSessionWindow window;
    CustomListBox grid;
};
