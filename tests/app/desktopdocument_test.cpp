#include "grid/customcell.h"
#include "grid/customlistbox.h"
#include "tests/support/desktop.h"
#include "tests/support/testnames.h"
#include "tests/windows/mainwindowfixture.h"

#include <QLineEdit>
#include <QUrl>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int EditedRow = 1;
constexpr int BeatField = 1;

enum class Change { None, Committed, LeftOpen };

// A session file the user opens from the desktop while the editor shows
// another, after changing that one or not.
struct HandOverCase
{
    const char *name;
    Change change;
    // The answer to the unsaved-changes question; none: no question comes.
    std::optional<Dialogs::Answer> answer;
    // Whether the save dialog that Yes brings gives a file.
    bool saveChosen;
    bool replaced;
};

void PrintTo(const HandOverCase &c, std::ostream *out)
{
    *out << c.name;
}

class DocumentHandedOverByTheDesktop : public MainWindowFixture, public ::testing::WithParamInterface<HandOverCase>
{
protected:
    void change(Change change)
    {
        if (change == Change::None)
            return;
        clickCell(EditedRow, BeatField);
        QTest::keyClicks(grid()->CC->SpinTextField(), QStringLiteral("12.34"));
        if (change == Change::Committed)
            QTest::keyClick(grid()->CC->SpinTextField(), Qt::Key_Return);
        ASSERT_EQ(document().undoCount(), change == Change::Committed ? 1 : 0);
    }
};

// The document replaces the session shown only as File > Open would: after
// the unsaved-changes question, with an open cell edit committed first.
TEST_P(DocumentHandedOverByTheDesktop, ReplacesTheSessionOnlyAsOpenDoes)
{
    const HandOverCase &c = GetParam();
    const SessionImage before = SessionImage(3).field(EditedRow, BeatField, 500);
    start(before);
    const QString shownPath = document().filePath();
    const QByteArray handedOver = SessionImage(2).field(1, BeatField, 700);
    const QString handedOverPath = writeFileIn(folder.path(), QStringLiteral("Other.tvq"), handedOver);
    ASSERT_NO_FATAL_FAILURE(change(c.change));
    if (c.answer)
        dialogs.answers.enqueue(*c.answer);
    const QString saved = folder.filePath(QStringLiteral("Saved.tvq"));
    if (c.saveChosen)
        dialogs.saveFileResults.enqueue(saved);

    handOverFromTheDesktop(handedOverPath);

    const bool asked = !dialogs.shown.isEmpty() && dialogs.shown.first().kind == FakeDialogs::Shown::Kind::Question;
    EXPECT_EQ(asked, c.answer.has_value());
    SessionImage changed = before;
    if (c.change != Change::None)
        changed.field(EditedRow, BeatField, 1234);
    if (c.replaced) {
        EXPECT_EQ(document().filePath(), handedOverPath);
        EXPECT_EQ(document().session().Raw(), handedOver);
        EXPECT_FALSE(document().isModified());
    } else {
        EXPECT_EQ(document().filePath(), shownPath);
        EXPECT_EQ(document().session().Raw(), changed.bytes());
        EXPECT_TRUE(document().isModified());
        EXPECT_EQ(grid()->Cell(EditedRow, grid()->FindColByField(BeatField)), QStringLiteral("12.34"));
    }
    if (c.saveChosen) {
        EXPECT_EQ(fileContents(saved), changed.bytes());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DocumentHandedOverByTheDesktop, ::testing::Values(
    HandOverCase{"UnchangedSession", Change::None, std::nullopt, false, true},
    HandOverCase{"ChangeThenCancel", Change::Committed, Dialogs::Answer::Cancel, false, false},
    HandOverCase{"ChangeThenNo", Change::Committed, Dialogs::Answer::No, false, true},
    HandOverCase{"ChangeThenYes", Change::Committed, Dialogs::Answer::Yes, true, true},
    HandOverCase{"ChangeThenYesAndTheSaveCancelled", Change::Committed, Dialogs::Answer::Yes, false, false},
    HandOverCase{"OpenCellEditThenYes", Change::LeftOpen, Dialogs::Answer::Yes, true, true},
    HandOverCase{"OpenCellEditThenCancel", Change::LeftOpen, Dialogs::Answer::Cancel, false, false}),
    CaseName());
// clang-format on

class DocumentHandedOverAsAnAddress : public MainWindowFixture
{};

// An address that is not a file on this computer names nothing to open: the
// changed session stays, and nothing is asked.
TEST_F(DocumentHandedOverAsAnAddress, DoesNothing)
{
    const SessionImage before = SessionImage(3).field(EditedRow, BeatField, 500);
    start(before);
    clickCell(EditedRow, BeatField);
    QTest::keyClicks(grid()->CC->SpinTextField(), QStringLiteral("12.34"));
    QTest::keyClick(grid()->CC->SpinTextField(), Qt::Key_Return);
    ASSERT_TRUE(document().isModified());
    const QByteArray changed = document().session().Raw();

    handOverFromTheDesktop(QUrl(QStringLiteral("https://example.com/Other.tvq")));

    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(document().session().Raw(), changed);
    EXPECT_TRUE(document().isModified());
}

} // namespace
