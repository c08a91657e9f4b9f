#include "tests/session/sessionfixture.h"

#include "session/globals.h"
#include "tests/fakes/logcapture.h"

#include <QDir>

namespace {

using Load = SessionFixture;

TEST_F(Load, MakesTheFileTheCurrentSessionAndShowsIt)
{
    LogCapture log;
    window.contentsChanged = true;
    const QString path = writeFile(QStringLiteral("Morning.tvq"), exampleFile());

    ASSERT_TRUE(tvqSession::Load(path));

    EXPECT_EQ(current().FilePath(), path);
    EXPECT_EQ(current().Raw(), exampleFile());
    EXPECT_EQ(grid.cancelledEdits, 1);
    EXPECT_EQ(grid.fills, 1);
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.text(0, 4), QStringLiteral("210.00"));
    EXPECT_EQ(window.initializations, 1);
    EXPECT_FALSE(window.contentsChanged);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("File 'Morning.tvq' successfully loaded.")});
}

TEST_F(Load, KeepsTheUndoStackOfThePreviousFile)
{
    load(exampleFile(), QStringLiteral("first.tvq"));
    window.colorControlMode = 3;
    tvqSession::Update(grid);
    ASSERT_EQ(tvqSession::UndoBuffer.size(), 1u);

    load(blankSession(3, 1), QStringLiteral("second.tvq"));

    EXPECT_EQ(tvqSession::UndoBuffer.size(), 1u);
}

struct RefusalCase
{
    const char *name;
    QByteArray bytes; // empty: no file is written
    const char *reason;
};

class LoadRefuses : public SessionFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LoadRefuses, AFileThatCannotBeASession)
{
    const RefusalCase &c = GetParam();
    load(exampleFile(), QStringLiteral("good.tvq"));
    const std::shared_ptr<tvqSession> previous = Globals::CurSession;
    window.contentsChanged = true;
    LogCapture log;

    const QString name = QString::fromLatin1(c.name);
    const QString path = c.bytes.isEmpty() ? dir.filePath(name) : writeFile(name, c.bytes);
    EXPECT_FALSE(tvqSession::Load(path));

    EXPECT_EQ(Globals::CurSession, previous);
    EXPECT_EQ(window.messages,
              QStringList{QStringLiteral("The file '%1' cannot be opened: %2.").arg(name, QLatin1StringView(c.reason))});
    EXPECT_EQ(window.initializations, 1);
    EXPECT_TRUE(window.contentsChanged);
    EXPECT_TRUE(log.lines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, LoadRefuses, ::testing::Values(
    RefusalCase{"missing.tvq", {}, "it could not be read"},
    RefusalCase{"short.tvq", QByteArray(11, '\1'), "it is too short to be a session file"},
    RefusalCase{"overlap.tvq", words({0, 6, 0, 2, 0, 0}), "its header does not describe a session file"},
    RefusalCase{"wrapped.tvq", words({0, 0, 0, 2, 0, 0}), "its header does not describe a session file"}));

TEST_F(Load, RefusesAFolder)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tvq")));
    EXPECT_FALSE(tvqSession::Load(dir.filePath(QStringLiteral("folder.tvq"))));
    EXPECT_EQ(Globals::CurSession, nullptr);
    EXPECT_EQ(window.messages.size(), 1);
}

TEST_F(Load, AcceptsAHeaderWithoutSegments)
{
    tvqSession &session = load(words({0, 7, 0, 2, 0, 0}));
    EXPECT_TRUE(session.Segments().empty());
    EXPECT_EQ(grid.rowCount(), 0);
}

} // namespace
