#pragma once

#include "grid/customlistbox.h"
#include "session/sessiondocument.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The segments of a session that GridFixture loads, in their order, each by
// its number when loaded (its beat, 10.0n for segment n, tells it).
QList<int> segmentOrderOf(const SessionDocument &document);

// A shown grid of the main window's size over a session whose segment n
// holds distinct values: time n.00, beat 10.0n, left pitch 2.00, percent
// fields 50%, sound waveform Square, sound modulation waveform Sine, light
// modulation waveform Triangle, colour set "3. R/G - LR".
class GridFixture : public ::testing::Test
{
protected:
    GridFixture();

    // Loads a session of count segments and shows it as the main window does.
    const tvqSession &load(int count, int version = 2);
    // Loads the bytes as they stand.
    const tvqSession &load(const QByteArray &image);
    const tvqSession &current() const { return document.session(); }
    int undoCount() const { return document.undoCount(); }

    // Where a cell is, in the coordinates of the grid's viewport.
    QPoint cellCentre(int row, int column) const;
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {});
    QStringList columnTexts(int column) const;
    QList<int> segmentOrder() const { return segmentOrderOf(document); }

    QTemporaryDir dir;
    SessionDocument document;
    CustomListBox grid{document};
};

// The bytes of the session that GridFixture::load(count, version) loads.
QByteArray gridFixtureSession(int count, int version);
