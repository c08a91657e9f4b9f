/*
 * Tests `BrowserLB`, a tree list that lists a folder's contents when its row is expanded. Each
 * listing runs asynchronously between `listingStarted` and `listingEnded`. While it runs the list
 * is disabled and shows the wait cursor. The fixture builds a temporary `DeviceTree`, adds it as a
 * root row, and expands rows through a helper that waits for the listing to end. Rows show visible
 * folders and document files sorted by name, with lengths formatted by `FormatTime`, and each row
 * maps back to its file through `itemOf`.
 */
#include "app/tvqfiletypes.h"
#include "device/browserlb.h"
#include "device/mediainfolibrary.h"
#include "tests/device/devicetree.h"
#include "tests/device/wavwriter.h"
#include "tests/fakes/logcapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// One listed row as compared: its name, its length text, whether the date column is filled, and
// whether it shows an expand indicator, as folders do.
struct Row
{
    QString name;
    QString length;
    bool dated = false;
    bool folder = false;

    bool operator==(const Row &) const = default;
};

// Prints rows readably when a comparison fails.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << '{' << row.name.toStdString() << ", " << row.length.toStdString() << (row.dated ? ", dated" : "")
         << (row.folder ? ", folder" : "") << '}';
}

class BrowserLBTest : public ::testing::Test
{
protected:
    // Registers the file types before each test.
    void SetUp() override { TVQFileTypes::Initialize(); }

    // Adds a top-level row named "TAVANI" for the temporary tree's folder.
    QTreeWidgetItem *addRoot() { return m_list.AddFolder(nullptr, QStringLiteral("TAVANI"), m_tree.path()); }

    // Expands the row and waits for its listing to end.
    void expand(QTreeWidgetItem *row)
    {
        // The spy exists before expanding, so the end of the listing cannot be missed. The listing
        // must already be under way once `setExpanded` returns.
        QSignalSpy ended(&m_list, &BrowserLB::listingEnded);
        row->setExpanded(true);
        ASSERT_TRUE(m_list.isListing());
        ASSERT_TRUE(ended.wait());
    }

    static QList<Row> childrenOf(const QTreeWidgetItem *row)
    {
        QList<Row> rows;
        for (int i = 0; i < row->childCount(); ++i) {
            const QTreeWidgetItem *child = row->child(i);
            rows.append({child->text(BrowserLB::NameColumn), child->text(BrowserLB::LengthColumn),
                         !child->text(BrowserLB::DateColumn).isEmpty(),
                         child->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator});
        }
        return rows;
    }

    DeviceTree m_tree;
    // The list reads file lengths through the shared `MediaInfoLibrary`.
    BrowserLB m_list{MediaInfoLibrary::shared()};
};

TEST(FormatTime, WritesHoursMinutesAndSecondsWithTwoDigitsAtLeast)
{
    // Hours are not limited to two digits: 360000 seconds gives "100:00:00".
    const std::pair<qint64, const char *> cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},     {60, "00:01:00"},      {3725, "01:02:05"},
        {65535, "18:12:15"}, {359999, "99:59:59"}, {360000, "100:00:00"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(BrowserLB::FormatTime(seconds), QString::fromLatin1(text)) << seconds;
}

TEST_F(BrowserLBTest, ListsVisibleFoldersAndDocumentFilesWithTheirLengthsSortedByName)
{
    m_tree.addSession(QStringLiteral("morning.tvq"), 3725);
    m_tree.addSession(QStringLiteral("longest.tvq"), 65535);
    m_tree.addSession(QStringLiteral("blank.tvq"), 0);
    m_tree.addSession(QStringLiteral(".hidden.tvq"), 10);
    m_tree.addFolder(QStringLiteral(".hiddenfolder"));
    m_tree.addFolder(QStringLiteral("Music"));
    m_tree.addFile(QStringLiteral("notes.txt"), "not a document");
    m_tree.addFile(QStringLiteral("firmware.bin"), QByteArray(16, '\0'));
    // Hidden entries, the text file and the binary file are all left out, while the wav file is
    // listed with its length, 2000 showing as "00:00:02".
    WavWriter::write(m_tree.filePath(QStringLiteral("chime.wav")), 2000);

    QTreeWidgetItem *root = addRoot();
    expand(root);

    // Names compare by character codes, so upper case sorts first.
    const QList<Row> expected = {
        {QStringLiteral("Music"), QString(), false, true},
        {QStringLiteral("blank.tvq"), QStringLiteral("00:00:00"), true, false},
        {QStringLiteral("chime.wav"), QStringLiteral("00:00:02"), true, false},
        {QStringLiteral("longest.tvq"), QStringLiteral("18:12:15"), true, false},
        {QStringLiteral("morning.tvq"), QStringLiteral("01:02:05"), true, false},
    };
    // Folders have no length or date and show the expand indicator.
    EXPECT_EQ(childrenOf(root), expected);
}

TEST_F(BrowserLBTest, EveryRowResolvesToTheItemItNames)
{
    const QString music = m_tree.addFolder(QStringLiteral("Music"));
    const QString session = m_tree.addSession(QStringLiteral("a.tvq"), 1);
    QTreeWidgetItem *root = addRoot();
    expand(root);

    ASSERT_EQ(root->childCount(), 2);
    // The root row resolves to the tree's own folder.
    EXPECT_EQ(BrowserLB::itemOf(root)->filePath(), m_tree.path());
    EXPECT_EQ(BrowserLB::itemOf(root->child(0))->filePath(), music);
    EXPECT_EQ(BrowserLB::itemOf(root->child(1))->filePath(), session);
}

TEST_F(BrowserLBTest, ListsAFolderAfreshEachTimeItExpands)
{
    m_tree.addFolder(QStringLiteral("Music"));
    WavWriter::write(m_tree.filePath(QStringLiteral("Music/one.wav")), 1000);
    QTreeWidgetItem *root = addRoot();
    expand(root);
    QTreeWidgetItem *music = root->child(0);
    expand(music);
    EXPECT_EQ(music->childCount(), 1);

    // Collapsing removes the children, so the next expansion lists the folder again and finds the
    // new file.
    music->setExpanded(false);
    EXPECT_EQ(music->childCount(), 0);

    WavWriter::write(m_tree.filePath(QStringLiteral("Music/two.wav")), 3000);
    expand(music);
    const QList<Row> expected = {
        {QStringLiteral("one.wav"), QStringLiteral("00:00:01"), true, false},
        {QStringLiteral("two.wav"), QStringLiteral("00:00:03"), true, false},
    };
    EXPECT_EQ(childrenOf(music), expected);
    EXPECT_EQ(BrowserLB::itemOf(music->child(1))->filePath(), m_tree.filePath(QStringLiteral("Music/two.wav")));
}

TEST_F(BrowserLBTest, IsDisabledWithTheWaitCursorOnlyWhileListing)
{
    m_tree.addSession(QStringLiteral("a.tvq"), 1);
    QTreeWidgetItem *root = addRoot();
    QSignalSpy started(&m_list, &BrowserLB::listingStarted);
    QSignalSpy ended(&m_list, &BrowserLB::listingEnded);
    root->setExpanded(true);
    // `listingStarted` is emitted before `setExpanded` returns, and the list is at once disabled
    // with the wait cursor.
    EXPECT_EQ(started.size(), 1);
    EXPECT_FALSE(m_list.isEnabled());
    EXPECT_EQ(m_list.cursor().shape(), Qt::WaitCursor);

    ASSERT_TRUE(ended.wait());
    EXPECT_TRUE(m_list.isEnabled());
    EXPECT_EQ(m_list.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(m_list.isListing());
}

TEST_F(BrowserLBTest, AnEmptyFolderAddsNoRowsAndEndsEnabled)
{
    QTreeWidgetItem *root = addRoot();
    expand(root);
    EXPECT_EQ(root->childCount(), 0);
    // An empty folder still stays expanded.
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(m_list.isEnabled());
}

TEST_F(BrowserLBTest, AFolderDeletedSinceItWasListedChangesNothingOnExpanding)
{
    const QString gone = m_tree.addFolder(QStringLiteral("Gone"));
    QTreeWidgetItem *root = addRoot();
    expand(root);
    // The folder is removed after its row was listed, so expanding that row starts no listing.
    QDir(gone).removeRecursively();

    QSignalSpy started(&m_list, &BrowserLB::listingStarted);
    root->child(0)->setExpanded(true);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(m_list.isListing());
    EXPECT_EQ(root->child(0)->childCount(), 0);
    EXPECT_TRUE(m_list.isEnabled());
}

TEST_F(BrowserLBTest, RemovingAllRowsStopsAListingUnderWay)
{
    for (int i = 0; i < 5; ++i)
        m_tree.addSession(QStringLiteral("s%1.tvq").arg(i), 1);
    QSignalSpy ended(&m_list, &BrowserLB::listingEnded);
    addRoot()->setExpanded(true);
    // The listing must still be under way when the rows are removed.
    ASSERT_TRUE(m_list.isListing());

    m_list.removeAllRows();
    // Removing the rows ends the listing at once, with exactly one `listingEnded`, and enables the
    // list again.
    EXPECT_EQ(ended.size(), 1);
    EXPECT_FALSE(m_list.isListing());
    EXPECT_TRUE(m_list.isEnabled());
    EXPECT_EQ(m_list.topLevelItemCount(), 0);

    // A new listing runs to its end on its own.
    QTreeWidgetItem *root = addRoot();
    expand(root);
    EXPECT_EQ(root->childCount(), 5);
}

TEST_F(BrowserLBTest, ASessionTooShortForItsLengthShowsZeroAndLogsIt)
{
    // The first five bytes of a 3725-second session and an empty file both give no length: they
    // show zero and each logs an error.
    m_tree.addFile(QStringLiteral("stub.tvq"), DeviceTree::sessionBytes(3725).left(5));
    m_tree.addFile(QStringLiteral("empty.tvq"), {});
    LogCapture log;
    QTreeWidgetItem *root = addRoot();
    expand(root);

    const QList<Row> expected = {
        {QStringLiteral("empty.tvq"), QStringLiteral("00:00:00"), true, false},
        {QStringLiteral("stub.tvq"), QStringLiteral("00:00:00"), true, false},
    };
    EXPECT_EQ(childrenOf(root), expected);
    // One log line is written per file, and each names its file.
    EXPECT_EQ(log.lines().filter(QStringLiteral("Error Getting Song Length for ")).size(), 2);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Error Getting Song Length for stub.tvq")));
}

} // namespace
