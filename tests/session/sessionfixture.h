#pragma once

#include "session/sessiondocument.h"
#include "tests/support/sessionimage.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The 36-byte version-2 file of one segment that documents the format.
QByteArray exampleFile();

// A session document over files in a temporary folder.
class SessionFixture : public ::testing::Test
{
protected:
    // Loads the bytes from a file of that name; the test fails when the
    // document refuses them.
    const tvqSession &load(const QByteArray &bytes, const QString &name = QStringLiteral("session.tvq"));
    const tvqSession &current() const { return document.session(); }
    // One cell's text, as a committed cell edit sets it.
    void edit(int row, int field, const QString &text);

    QTemporaryDir dir;
    SessionDocument document;
};
