#include "app/app.h"
#include "tests/support/testnames.h"
#include "tests/windows/mainwindowfixture.h"
#include "windows/startup.h"

#include <QAction>
#include <QDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The command line as the system hands it over: the program, then what
// follows it.
struct Arguments
{
    const char *name;
    QStringList arguments;
    // Relative to the current folder; empty: no document.
    const char *document;
};

void PrintTo(const Arguments &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchArguments : public ::testing::TestWithParam<Arguments>
{};

// The first argument after the program names the document, made absolute,
// so a later change of folder cannot change which file it is.
TEST_P(LaunchArguments, NameTheDocumentByTheFirstArgument)
{
    const Arguments &c = GetParam();
    const QString expected = *c.document ? QDir::current().absoluteFilePath(QLatin1StringView(c.document)) : QString();
    EXPECT_EQ(App::documentFromArguments(c.arguments), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LaunchArguments, ::testing::Values(
    Arguments{"ProgramAlone", {"Corvisa"}, ""},
    Arguments{"OneSession", {"Corvisa", "Session.tvq"}, "Session.tvq"},
    Arguments{"AnAbsolutePath", {"Corvisa", "/sessions/Session.tvq"}, "/sessions/Session.tvq"},
    Arguments{"TwoSessions", {"Corvisa", "First.tvq", "Second.tvq"}, "First.tvq"},
    Arguments{"AnEmptyArgument", {"Corvisa", ""}, ""}),
    CaseName());
// clang-format on

class DocumentRoad : public MainWindowFixture
{};

// A session named on the command line, relative to the folder the program
// started in, is the one the editor shows.
TEST_F(DocumentRoad, OpensTheSessionNamedOnTheCommandLine)
{
    const QByteArray named = SessionImage(4).field(2, 1, 777);
    const QString path = writeFileIn(folder.path(), QStringLiteral("Named.tvq"), named);
    const QString startFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString document = App::documentFromArguments({QStringLiteral("Corvisa"), QStringLiteral("Named.tvq")});
    QDir::setCurrent(startFolder);

    StartUp(document);
    [&] { QTRY_VERIFY(MainWindowFixture::document().isOpen()); }();

    EXPECT_EQ(QFileInfo(MainWindowFixture::document().filePath()), QFileInfo(path));
    EXPECT_EQ(MainWindowFixture::document().session().Raw(), named);
}

// Cancelling File > Open's dialog is the end of it: no message about a file
// that was never chosen.
TEST_F(DocumentRoad, ShowsNothingAfterTheOpenDialogIsCancelled)
{
    MainWindow *window = start(SessionImage(2));
    const QByteArray before = document().session().Raw();

    window->menuItem(QStringLiteral("FileOpen"))->trigger();

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().kind, FakeDialogs::Shown::Kind::OpenFile);
    EXPECT_EQ(document().session().Raw(), before);
}

} // namespace
