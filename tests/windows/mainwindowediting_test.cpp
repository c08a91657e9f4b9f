#include "app/app.h"
#include "charts/figure.h"
#include "charts/graph.h"
#include "charts/trace.h"
#include "grid/customlistbox.h"
#include "device/devicewatch.h"
#include "device/globals.h"
#include "session/tvqsession.h"
#include "tests/windows/mainwindowfixture.h"
#include "windows/segwindow.h"
#include "windows/startup.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A session file whose segment i lasts (i + 1) seconds at a beat of i Hz.
QByteArray sessionBytes(int segments, quint16 version, quint16 colorMode)
{
    const int recordWords = version == 2 ? 12 : 7;
    QByteArray bytes((6 + segments * recordWords) * 2, '\0');
    auto word = [&bytes](int index, quint16 value) {
        bytes[2 * index] = char(value & 0xFF);
        bytes[2 * index + 1] = char(value >> 8);
    };
    int seconds = 0;
    for (int i = 1; i < segments; ++i)
        seconds += i + 1;
    const quint16 header[] = {quint16(segments), 7, quint16(seconds), version, colorMode, 0};
    for (int i = 0; i < 6; ++i)
        word(i, header[i]);
    for (int i = 0; i < segments; ++i) {
        word(6 + i * recordWords, quint16(i == 0 ? 0 : (i + 1) * 100));
        word(6 + i * recordWords + 1, quint16(i * 100));
    }
    return bytes;
}

class MainWindowEditingTest : public MainWindowFixture
{
protected:

    QString writeSession(const QByteArray &bytes, const QString &name = QStringLiteral("Test.tvq"))
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // Starts the editor on a session of that shape and waits until it shows.
    MainWindow *start(int segments, quint16 version = 2, quint16 colorMode = 2)
    {
        StartUp(writeSession(sessionBytes(segments, version, colorMode)));
        MainWindow *window = MainWindow::instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        [&] { QTRY_VERIFY(Globals::CurSession != nullptr); }();
        return window;
    }

    CustomListBox *grid() { return MainWindow::instance()->SessionTable(); }
    std::size_t undoSteps() const { return tvqSession::UndoBuffer.size(); }

    QTemporaryDir folder;
};

TEST_F(MainWindowEditingTest, StartedWithAPathTheWindowShowsThatSession)
{
    MainWindow *window = start(4);
    EXPECT_EQ(Globals::CurSession->FilePath(), QDir(folder.path()).filePath(QStringLiteral("Test.tvq")));
    EXPECT_EQ(grid()->ListCount(), 4);
    EXPECT_EQ(grid()->ColumnCount(), 21);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavani Basic Session Editor - Test.tvq"));
    EXPECT_EQ(window->CCMPopup()->count(), 4);
    EXPECT_EQ(window->GCSPopup()->count(), 17);
    EXPECT_TRUE(window->TVQVerPopup()->isEnabled());
    EXPECT_EQ(window->TVQVerPopup()->currentText(), QStringLiteral("2"));
    EXPECT_EQ(window->CCMPopup()->currentText(), QStringLiteral("ColorSet per Segment"));
    EXPECT_TRUE(window->AddButton()->isEnabled());
    EXPECT_EQ(undoSteps(), 0u);
}

TEST_F(MainWindowEditingTest, ChartsArePlottedOnLoadingAndReplottedOnEveryTabChange)
{
    MainWindow *window = start(4);
    auto beats = [](Figure *figure) { return figure->Graph(qsizetype(0))->Traces().front()->y; };
    EXPECT_EQ(beats(window->SegmentChart()), (QList<double>{0, 1, 2, 3}));
    EXPECT_EQ(beats(window->SessionChart()), (QList<double>{0, 1, 2, 3}));

    grid()->setCell(1, grid()->FindColByField(1), u"7.00");
    tvqSession::Update(*grid());
    EXPECT_EQ(beats(window->SegmentChart()), (QList<double>{0, 1, 2, 3})); // edits do not replot
    window->MainPanel()->setCurrentIndex(1);
    EXPECT_EQ(beats(window->SegmentChart()), (QList<double>{0, 7, 2, 3}));
}

TEST_F(MainWindowEditingTest, StartedWithoutAPathThereIsNoSession)
{
    StartUp(QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWindow::instance()));
    QTest::qWait(0);
    EXPECT_EQ(Globals::CurSession, nullptr);
    EXPECT_EQ(grid()->ListCount(), 0);
    EXPECT_FALSE(MainWindow::instance()->menuItem(QStringLiteral("FileSave"))->isEnabled());
}

TEST_F(MainWindowEditingTest, AFileThatCannotBeASessionIsRefusedByName)
{
    start(2);
    const std::shared_ptr<tvqSession> before = Globals::CurSession;
    App::OpenDocument(writeSession(QByteArray(5, '\1'), QStringLiteral("Short.tvq")));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(QStringLiteral("Short.tvq")));
    EXPECT_EQ(Globals::CurSession, before);
}

TEST_F(MainWindowEditingTest, AddCopiesTheLastRowAsOneUndoStep)
{
    MainWindow *window = start(3);
    const QString lastTime = grid()->Cell(2, grid()->FindColByField(0));
    QTest::mouseClick(window->AddButton(), Qt::LeftButton);
    EXPECT_EQ(grid()->ListCount(), 4);
    EXPECT_EQ(grid()->Cell(3, 0), QStringLiteral("3"));
    EXPECT_EQ(grid()->Cell(3, grid()->FindColByField(0)), lastTime);
    EXPECT_EQ(grid()->ListIndex(), 3);
    EXPECT_EQ(undoSteps(), 1u);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" *")));
    window->_EditUndo_Action();
    EXPECT_EQ(grid()->ListCount(), 3);
}

TEST_F(MainWindowEditingTest, DeleteRemovesEverySelectedRowInOneStep)
{
    MainWindow *window = start(5);
    grid()->setSelected(1, true);
    grid()->setSelected(3, true);
    QTRY_VERIFY(window->ClearButton()->isEnabled());
    window->_EditClear_Action();
    EXPECT_EQ(grid()->ListCount(), 3);
    const int beat = grid()->FindColByField(1);
    EXPECT_EQ(grid()->Cell(1, beat), QStringLiteral("2.00"));
    EXPECT_EQ(grid()->Cell(2, beat), QStringLiteral("4.00"));
    EXPECT_EQ(grid()->SelCount(), 0);
    EXPECT_EQ(undoSteps(), 1u);
    window->_EditUndo_Action();
    EXPECT_EQ(grid()->ListCount(), 5);
}

TEST_F(MainWindowEditingTest, SplitHalvesEachSelectedSegmentAndSelectsTheHalves)
{
    MainWindow *window = start(10);
    grid()->setSelected(3, true);
    grid()->setSelected(5, true);
    QTRY_VERIFY(window->SplitButton()->isEnabled());
    QTest::mouseClick(window->SplitButton(), Qt::LeftButton);
    EXPECT_EQ(grid()->ListCount(), 12);
    QList<int> selected;
    for (int row = 0; row < grid()->ListCount(); ++row) {
        if (grid()->Selected(row))
            selected << row;
    }
    EXPECT_EQ(selected, (QList<int>{3, 4, 6, 7}));
    const int time = grid()->FindColByField(0);
    EXPECT_EQ(grid()->Cell(3, time), QStringLiteral("2.00")); // 4 s split in two
    EXPECT_EQ(grid()->Cell(4, time), QStringLiteral("2.00"));
    EXPECT_EQ(undoSteps(), 1u);
    window->_EditUndo_Action();
    EXPECT_EQ(grid()->ListCount(), 10);
}

TEST_F(MainWindowEditingTest, SplitOfTheLastRowMakesTheLastTwoRows)
{
    MainWindow *window = start(5);
    grid()->setSelected(4, true);
    QTRY_VERIFY(window->SplitButton()->isEnabled());
    QTest::mouseClick(window->SplitButton(), Qt::LeftButton);
    ASSERT_EQ(grid()->ListCount(), 6);
    EXPECT_EQ(Globals::CurSession->Header().Value(0), 6);
    const int time = grid()->FindColByField(0);
    const int beat = grid()->FindColByField(1);
    EXPECT_EQ(grid()->Cell(4, time), QStringLiteral("2.50")); // 5 s split in two
    EXPECT_EQ(grid()->Cell(5, time), QStringLiteral("2.50"));
    EXPECT_EQ(grid()->Cell(4, beat), QStringLiteral("3.50")); // between the row above and the split one
    EXPECT_EQ(grid()->Cell(5, beat), QStringLiteral("4.00"));
    EXPECT_TRUE(grid()->Selected(4));
    EXPECT_TRUE(grid()->Selected(5));
    EXPECT_EQ(undoSteps(), 1u);
}

TEST_F(MainWindowEditingTest, SplitIsOfferedOnlyWhileARowIsSelected)
{
    MainWindow *window = start(3);
    window->EnableItems();
    EXPECT_FALSE(window->SplitButton()->isEnabled());
    QTest::mouseClick(window->SplitButton(), Qt::LeftButton);
    EXPECT_EQ(grid()->ListCount(), 3);
    grid()->setSelected(2, true);
    QTRY_VERIFY(window->SplitButton()->isEnabled());
    grid()->setSelected(2, false);
    QTRY_VERIFY(!window->SplitButton()->isEnabled());
}

TEST_F(MainWindowEditingTest, PasteWritesLinesFromTheCurrentRowDown)
{
    MainWindow *window = start(4);
    const QString row1 = grid()->Cell(1, -1);
    QGuiApplication::clipboard()->setText(row1 + u'\r' + row1);
    grid()->setListIndex(2);
    EXPECT_TRUE(window->_EditPaste_Action());
    const int beat = grid()->FindColByField(1);
    EXPECT_EQ(grid()->Cell(2, beat), QStringLiteral("1.00"));
    EXPECT_EQ(grid()->Cell(3, beat), QStringLiteral("1.00"));
    EXPECT_EQ(grid()->Cell(0, grid()->FindColByField(0)), QStringLiteral("0.00"));
    EXPECT_EQ(grid()->ListCount(), 4);
    EXPECT_EQ(undoSteps(), 1u);
}

TEST_F(MainWindowEditingTest, PasteTakesEveryKindOfLineEnd)
{
    for (const char *lineEnd : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(QByteArray(lineEnd).toHex().constData());
        MainWindow *window = start(4);
        const QString row1 = grid()->Cell(1, -1);
        const QString end = QString::fromLatin1(lineEnd);
        QGuiApplication::clipboard()->setText(row1 + end + row1 + end);
        grid()->setListIndex(0);
        EXPECT_TRUE(window->_EditPaste_Action());
        const int beat = grid()->FindColByField(1);
        EXPECT_EQ(grid()->Cell(0, beat), QStringLiteral("1.00"));
        EXPECT_EQ(grid()->Cell(1, beat), QStringLiteral("1.00"));
        // The final line end starts no empty line that would blank row 2.
        EXPECT_EQ(grid()->Cell(2, beat), QStringLiteral("2.00"));
        delete window;
        Globals::reset();
    }
}

TEST_F(MainWindowEditingTest, PasteWithoutACurrentRowIsNotHandled)
{
    MainWindow *window = start(2);
    grid()->setListIndex(-1);
    EXPECT_FALSE(window->_EditPaste_Action());
    EXPECT_EQ(undoSteps(), 0u);
}

TEST_F(MainWindowEditingTest, PasteIsEnabledForMoreThanEightCharactersAndASelectedRow)
{
    MainWindow *window = start(2);
    QAction *paste = window->menuItem(QStringLiteral("EditPaste"));
    grid()->setListIndex(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("12345678"));
    window->EnableItems();
    EXPECT_FALSE(paste->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("123456789"));
    window->EnableItems();
    EXPECT_TRUE(paste->isEnabled());
}

TEST_F(MainWindowEditingTest, APopupRebuildsOnlyWhenTheUsersChoiceDiffersFromTheHeader)
{
    MainWindow *window = start(3); // colour mode 2
    window->CCMPopup()->setFocus();
    QTest::keyClick(window->CCMPopup(), Qt::Key_Down);
    EXPECT_EQ(undoSteps(), 1u);
    EXPECT_EQ(Globals::CurSession->Header().Value(4), 3);
    emit window->CCMPopup()->activated(3); // chosen again: agrees with the header
    EXPECT_EQ(undoSteps(), 1u);
    QTest::keyClick(window->TVQVerPopup(), Qt::Key_Up);
    EXPECT_EQ(undoSteps(), 2u);
    EXPECT_EQ(grid()->ColumnCount(), 11);
    EXPECT_FALSE(window->CCMPopup()->isVisibleTo(window));
}

TEST_F(MainWindowEditingTest, SettingThePopupsFromTheSessionRebuildsNothing)
{
    MainWindow *window = start(3);
    window->CCMPopup()->setCurrentIndex(0);
    window->Initialize();
    EXPECT_EQ(undoSteps(), 0u);
    EXPECT_FALSE(window->ContentsChanged());
}

struct ColorModeCase
{
    quint16 mode;
    bool colorSet;
    bool rgb;
    bool globalSet;
};

TEST_F(MainWindowEditingTest, ColourColumnsAndPopupsFollowTheColourMode)
{
    const ColorModeCase cases[] = {
        {0, false, false, false},
        {1, false, false, true},
        {2, true, false, false},
        {3, false, true, false},
    };
    for (const ColorModeCase &c : cases) {
        SCOPED_TRACE(c.mode);
        MainWindow *window = start(2, 2, c.mode);
        EXPECT_EQ(grid()->WidthActual(grid()->FindColByField(16)) > 0, c.colorSet);
        for (int field : {17, 18, 19})
            EXPECT_EQ(grid()->WidthActual(grid()->FindColByField(field)) > 0, c.rgb);
        EXPECT_EQ(window->GCSPopup()->isVisibleTo(window), c.globalSet);
        EXPECT_EQ(window->GCSLabel()->isVisibleTo(window), c.globalSet);
        EXPECT_TRUE(window->CCMPopup()->isVisibleTo(window));
        delete window;
        Globals::reset();
    }
}

TEST_F(MainWindowEditingTest, AVersionOneSessionHidesTheColourControls)
{
    MainWindow *window = start(2, 1, 0);
    EXPECT_EQ(grid()->ColumnCount(), 11);
    EXPECT_EQ(window->TVQVerPopup()->currentText(), QStringLiteral("1"));
    EXPECT_FALSE(window->CCMPopup()->isVisibleTo(window));
    EXPECT_FALSE(window->CCMLabel()->isVisibleTo(window));
    EXPECT_FALSE(window->GCSPopup()->isVisibleTo(window));
}

TEST_F(MainWindowEditingTest, TheGridsDoubleClickOpensTheSegmentWindowAndClosingTheMainWindowClosesIt)
{
    MainWindow *window = start(3);
    grid()->setListIndex(1);
    emit grid()->segmentWindowRequested(1);
    ASSERT_TRUE(SegWindow::exists());
    EXPECT_TRUE(SegWindow::instance()->isVisible());
    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(SegWindow::exists());
}

TEST_F(MainWindowEditingTest, ClosingWithoutASegmentWindowCreatesNone)
{
    MainWindow *window = start(2);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(SegWindow::exists());
}

TEST_F(MainWindowEditingTest, AddMayReachTheLargestSegmentCount)
{
    MainWindow *window = start(65534);
    QTest::mouseClick(window->AddButton(), Qt::LeftButton);
    EXPECT_EQ(grid()->ListCount(), 65535);
    EXPECT_EQ(Globals::CurSession->Header().Value(0), 65535);
    EXPECT_EQ(undoSteps(), 1u);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(MainWindowEditingTest, ASessionNeverGrowsPastTheLargestSegmentCount)
{
    MainWindow *window = start(65535);
    window->AddRows();
    EXPECT_EQ(grid()->ListCount(), 65535);
    EXPECT_EQ(undoSteps(), 0u);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("A session holds at most 65535 segments.")});
    grid()->setSelected(2, true);
    QTRY_VERIFY(window->SplitButton()->isEnabled());
    QTest::mouseClick(window->SplitButton(), Qt::LeftButton);
    EXPECT_EQ(grid()->ListCount(), 65535);
    EXPECT_EQ(Globals::CurSession->Header().Value(0), 65535);
}

TEST_F(MainWindowEditingTest, EnablingFollowsTheClipboardAndTheDeviceListByItself)
{
    MainWindow *window = start(2);
    grid()->setListIndex(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("short"));
    QTRY_VERIFY(!window->menuItem(QStringLiteral("EditPaste"))->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("long enough"));
    QTRY_VERIFY(window->menuItem(QStringLiteral("EditPaste"))->isEnabled());

    QAction *browser = window->menuItem(QStringLiteral("ToolsBrowser"));
    Globals::TavaniVols().append(Volume{folder.path(), QStringLiteral("TAVANI"), QStringLiteral("/dev/sdz1"), true});
    emit window->CheckForTavaniThread()->tavaniVolsChanged();
    EXPECT_TRUE(browser->isEnabled());
    EXPECT_EQ(browser->text(), QStringLiteral("Tavani/Velora Browser..."));
    Globals::resetDeviceLists();
    emit window->CheckForTavaniThread()->tavaniVolsChanged();
    EXPECT_FALSE(browser->isEnabled());
    EXPECT_EQ(browser->text(), QStringLiteral("No Tavani or Velora Found"));
}

TEST_F(MainWindowEditingTest, SelectAllAndCopyActOnTheFocusedGrid)
{
    MainWindow *window = start(3);
    grid()->setFocus();
    window->menuItem(QStringLiteral("EditSelectAll"))->trigger();
    EXPECT_EQ(grid()->SelCount(), 3);
    window->menuItem(QStringLiteral("EditCopy"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringList({grid()->Cell(0, -1), grid()->Cell(1, -1), grid()->Cell(2, -1)}).join(u'\n'));
}

TEST_F(MainWindowEditingTest, AStoredColourModeWithoutARowSurvivesOtherEdits)
{
    StartUp(writeSession(sessionBytes(3, 2, 7)));
    MainWindow *window = MainWindow::instance();
    QTRY_VERIFY(Globals::CurSession != nullptr);
    EXPECT_EQ(window->CCMPopup()->currentIndex(), -1);
    grid()->setCell(1, grid()->FindColByField(1), u"7.00");
    tvqSession::Update(*grid());
    EXPECT_EQ(undoSteps(), 1u);
    EXPECT_EQ(Globals::CurSession->Header().Value(4), 7);
}

} // namespace
