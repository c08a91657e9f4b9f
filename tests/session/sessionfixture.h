#pragma once

#include "session/tvqsession.h"
#include "tests/fakes/fakesessiongrid.h"
#include "tests/fakes/fakesessionwindow.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

// Little-endian words as bytes.
QByteArray words(std::initializer_list<quint16> values);

// A session of count zeroed segments: header words 0-5 and the records.
QByteArray blankSession(quint16 count, quint16 version);

// The 36-byte version-2 file of one segment that documents the format.
QByteArray exampleFile();

// The current session of the model with the fake grid and window installed;
// everything process-wide is reset afterwards.
class SessionFixture : public ::testing::Test
{
protected:
    SessionFixture();
    ~SessionFixture() override;

    QString writeFile(const QString &name, const QByteArray &bytes) const;
    // Loads the bytes from a file and returns the new current session.
    tvqSession &load(const QByteArray &bytes, const QString &name = QStringLiteral("session.tvq"));
    static tvqSession &current();

    // Sets one cell and rebuilds, as a committed cell edit does.
    void edit(int row, int column, const QString &text);

    QTemporaryDir dir;
    FakeSessionGrid grid;
    FakeSessionWindow window;
};
