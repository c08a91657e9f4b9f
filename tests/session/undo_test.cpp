/*
 * Checks SessionDocument's undo: one step per edit, each undo restoring the image from before the
 * newest step together with its file path, the modified flag clearing with the last step, and the
 * memory that steps take. Loading another file adds no step and keeps the earlier ones, so undo
 * can cross back into the previous file.
 */
#include "tests/session/sessionfixture.h"

#include <QSignalSpy>

namespace {

// A version-2 session of three segments with times 0, 2.00 and 3.00 s.
class Undo : public SessionFixture
{
protected:
    void SetUp() override
    {
        // Header word 2 becomes 5 from the times 0 + 200 + 300 hundredths; field 1 of every row
        // starts at 0 for the edits below.
        load(SessionImage(3).field(1, 0, 200).field(2, 0, 300).lengthFromTimes(), QStringLiteral("three.tvq"));
    }
};

TEST_F(Undo, WithoutStepsChangesNothing)
{
    QSignalSpy resets(&document, &SessionDocument::reset);
    EXPECT_FALSE(document.undo());
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(Undo, BringsBackTheNewestStepAndClearsTheFlagWithTheLast)
{
    edit(1, 1, QStringLiteral("7.00"));
    const QByteArray middle = current().Raw();
    edit(2, 1, QStringLiteral("9.00"));
    QSignalSpy resets(&document, &SessionDocument::reset);

    EXPECT_TRUE(document.undo());
    EXPECT_EQ(current().Raw(), middle);
    EXPECT_EQ(document.undoCount(), 1);
    // Each undo emits one reset, and the cell the second edit changed reads 0.00 again.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(document.text(2, 1), QStringLiteral("0.00"));
    EXPECT_TRUE(document.isModified());

    EXPECT_TRUE(document.undo());
    EXPECT_EQ(document.text(1, 1), QStringLiteral("0.00"));
    EXPECT_FALSE(document.isModified()); // though the file on disk may differ
    EXPECT_EQ(document.undoCount(), 0);
}

TEST_F(Undo, CanBringBackAStepOfThePreviousFileWithItsPath)
{
    const QString firstPath = document.filePath();
    edit(1, 0, QStringLiteral("7.00"));
    load(exampleFile(), QStringLiteral("other.tvq"));
    edit(0, 1, QStringLiteral("1.00"));

    // Loading other.tvq added no step: the first undo takes back only the edit made after it, the
    // second the edit in three.tvq, whose path comes back with it.
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(current().Raw(), exampleFile());
    EXPECT_EQ(document.filePath(), dir.filePath(QStringLiteral("other.tvq")));
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.filePath(), firstPath);
    EXPECT_EQ(current().segment(1).Value(0), 200);
}

TEST_F(Undo, StepsBackThroughEveryEditToTheLoadedImage)
{
    const QByteArray loaded = current().Raw();
    edit(1, 0, QStringLiteral("7.00"));
    document.appendSegment();
    document.setVersion(1);
    document.splitSegments({2});
    document.removeSegments({1});
    document.setVersion(2);
    // Undo until none is left; the version switches and the split are steps too, and the end must
    // match the loaded bytes exactly.
    while (document.undo()) {}
    EXPECT_EQ(current().Raw(), loaded);
}

// A step holds what its edit changed, so a long evening of editing a large
// session does not hold a copy of it per step.
TEST(UndoCost, OfOneCellOrRowIsSmallAndOfEverySegmentAtMostTheImage)
{
    QTemporaryDir dir;
    SessionImage image(tvqSession::MaxSegments);
    for (int row = 1; row < tvqSession::MaxSegments; ++row)
        image.field(row, 0, 100).field(row, 1, quint16(row)).field(row, 9, 255);
    SessionDocument document;
    ASSERT_EQ(document.load(writeFileIn(dir.path(), QStringLiteral("large.tvq"), image.lengthFromTimes())),
              std::nullopt);
    const qsizetype imageSize = document.session().Raw().size();

    // A one-cell edit deep in the image may add at most 64 KiB of step.
    document.setTexts({{30000, 1, QStringLiteral("12.00")}});
    ASSERT_EQ(document.undoCount(), 1);
    EXPECT_LE(document.undoCost(), 64 * 1024);

    const qsizetype oneCell = document.undoCost();
    document.removeSegments({20000});
    ASSERT_EQ(document.undoCount(), 2);
    EXPECT_LE(document.undoCost() - oneCell, 64 * 1024); // not the rows after it

    const qsizetype twoSteps = document.undoCost();
    // Halving the length changes every time, so this step may grow up to the image's size but no
    // further.
    document.rescaleTimes(quint16(document.session().CalcSessTime() / 2));
    ASSERT_EQ(document.undoCount(), 3);
    EXPECT_LE(document.undoCost() - twoSteps, imageSize);
}

} // namespace
