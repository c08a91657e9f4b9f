/*
 * Checks SessionDocument::load through the shared SessionFixture. A file that loads replaces the
 * open session, clears the modified flag and emits reset and loaded once each, and load returns
 * std::nullopt. A refused path returns a reason text and leaves the previous image, path, modified
 * flag and log as they were. The refused paths are a missing file, one that is too short, a bad
 * header and a folder.
 */
#include "tests/session/sessionfixture.h"

#include "tests/fakes/logcapture.h"

#include <QDir>
#include <QSignalSpy>

namespace {

using Load = SessionFixture;

TEST_F(Load, MakesTheFileTheSessionUnmodified)
{
    // The edit makes the session modified first, so the later isModified check shows that load
    // itself clears the flag.
    load(SessionImage(2), QStringLiteral("first.tvq"));
    edit(1, 1, QStringLiteral("3.00"));
    ASSERT_TRUE(document.isModified());
    // The log and both spies start after the setup load and edit, so the single reset, the single
    // loaded and the one log line belong to the load under test.
    LogCapture log;
    QSignalSpy resets(&document, &SessionDocument::reset);
    QSignalSpy loads(&document, &SessionDocument::loaded);
    const QString path = writeFileIn(dir.path(), QStringLiteral("Morning.tvq"), exampleFile());

    EXPECT_EQ(document.load(path), std::nullopt);

    EXPECT_TRUE(document.isOpen());
    EXPECT_EQ(document.filePath(), path);
    // The loaded image equals the file byte for byte, so loading rewrites none of its bytes.
    EXPECT_EQ(current().Raw(), exampleFile());
    EXPECT_EQ(document.rowCount(), 1);
    EXPECT_EQ(document.text(0, 3), QStringLiteral("210.00"));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("File 'Morning.tvq' successfully loaded.")});
}

TEST_F(Load, KeepsTheUndoStepsOfThePreviousFile)
{
    load(exampleFile(), QStringLiteral("first.tvq"));
    document.setColorControlMode(3);
    ASSERT_EQ(document.undoCount(), 1);

    load(SessionImage(3, 1), QStringLiteral("second.tvq"));

    // The step recorded for the first file is still counted after another file loads.
    EXPECT_EQ(document.undoCount(), 1);
}

struct RefusalCase
{
    const char *name;
    QByteArray bytes; // empty: no file is written
    const char *reason;
};

// Makes googletest print a case by its file name rather than its bytes.
void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.name;
}

class LoadRefuses : public SessionFixture, public ::testing::WithParamInterface<RefusalCase>
{};

TEST_P(LoadRefuses, AFileThatCannotBeASessionAndKeepsTheSession)
{
    const RefusalCase &c = GetParam();
    load(exampleFile(), QStringLiteral("good.tvq"));
    edit(0, 1, QStringLiteral("5.00"));
    // The image is taken after the edit, so a refusal must keep the edited, unsaved state, not
    // merely what the good file held.
    const QByteArray image = current().Raw();
    LogCapture log;
    QSignalSpy resets(&document, &SessionDocument::reset);

    const QString name = QString::fromLatin1(c.name);
    // An empty byte array writes no file, so the missing case passes a path with nothing at it.
    const QString path = c.bytes.isEmpty() ? dir.filePath(name) : writeFileIn(dir.path(), name, c.bytes);
    EXPECT_EQ(document.load(path), QString::fromLatin1(c.reason));

    EXPECT_EQ(current().Raw(), image);
    EXPECT_EQ(document.filePath(), dir.filePath(QStringLiteral("good.tvq")));
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_TRUE(log.lines().isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, LoadRefuses, ::testing::Values(
    RefusalCase{"missing.tvq", {}, "it could not be read"},
    RefusalCase{"short.tvq", QByteArray(11, '\1'), "it is too short to be a session file"},
    RefusalCase{"overlap.tvq", SessionImage::words({0, 6, 0, 2, 0, 0}), "its header does not describe a session file"},
    RefusalCase{"wrapped.tvq", SessionImage::words({0, 0, 0, 2, 0, 0}), "its header does not describe a session file"}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) {
        // The case name is the file name up to its first dot, e.g. short.tvq gives short.
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });
// clang-format on

TEST_F(Load, RefusesAFolder)
{
    // With nothing loaded before, a refused folder leaves the document closed.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tvq")));
    EXPECT_NE(document.load(dir.filePath(QStringLiteral("folder.tvq"))), std::nullopt);
    EXPECT_FALSE(document.isOpen());
}

TEST_F(Load, AcceptsAHeaderWithoutSegments)
{
    // Word 0, the segment count, is zero and word 3 gives version 2. Only the second word differs
    // from the refused overlap and wrapped headers (7 here, 6 and 0 there).
    load(SessionImage::words({0, 7, 0, 2, 0, 0}));
    EXPECT_EQ(document.rowCount(), 0);
}

} // namespace
