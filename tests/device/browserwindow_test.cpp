/*
 * Tests the device file browser window. The fixture installs fake processes and an editor hook,
 * then fills two temporary device trees. Each test sets the global device volume lists and reaches
 * the window through its accessor, which starts listing a volume folder in the background. Helpers
 * wait for that listing to end, flush deferred deletion to prove a window went, and find rows by
 * name or by their on-screen centre. Tests drive the window by popup choices, clicks, keys or
 * direct OpenFile calls, then check the popup, rows, buttons, the paths recorded in m_opened and
 * the launches the fake processes recorded.
 */
#include "app/tvqfiletypes.h"
#include "device/browserlb.h"
#include "device/browserwindow.h"
#include "device/globals.h"
#include "device/volumenaming.h"
#include "platform/services.h"
#include "tests/device/devicetree.h"
#include "tests/device/wavwriter.h"
#include "tests/fakes/fakeprocesses.h"
#include "tests/fakes/logcapture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <tuple>

#include <gtest/gtest.h>

namespace {

class BrowserWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TVQFileTypes::Initialize();
        auto processes = std::make_unique<FakeProcesses>();
        // The raw pointer is kept before ownership moves to Services, so tests can read the
        // recorded calls. It stays valid until Services::reset in TearDown.
        m_processes = processes.get();
        Services::setProcesses(std::move(processes));
        // The first callback answers from m_mayDiscard whether unsaved changes may be discarded.
        // The second records each path handed over to be opened, so tests see editor opens apart
        // from process launches.
        BrowserWindow::setEditor(
            {[this] { return m_mayDiscard; }, [this](const QString &path) { m_opened.append(path); }});
        // m_tavani ends with two entries, morning.tvq and chime.wav, which is the two-child root
        // row the first test expects. m_velora holds only evening.tvq.
        m_session = m_tavani.addSession(QStringLiteral("morning.tvq"), 3725);
        m_track = m_tavani.filePath(QStringLiteral("chime.wav"));
        WavWriter::write(m_track, 1000);
        m_velora.addSession(QStringLiteral("evening.tvq"), 60);
    }
    void TearDown() override
    {
        // Any window still open is closed and deleted before the editor, device lists and services
        // are reset beneath it.
        if (BrowserWindow::exists())
            closeAndWait(BrowserWindow::instance());
        BrowserWindow::setEditor({});
        Globals::resetDeviceLists();
        Services::reset();
    }

    static Volume volume(const DeviceTree &tree, const QString &label)
    {
        // Every volume built here has the same device string, so tests tell volumes apart only by
        // folder and label.
        return {tree.path(), label, QStringLiteral("/dev/sdb1"), true};
    }

    // Opens the browser and waits for the first volume's listing.
    BrowserWindow *openBrowser()
    {
        BrowserWindow *window = BrowserWindow::instance();
        // The test waits only while a listing runs. A spy made after listingEnded had already
        // fired would never see it, and wait() would time out.
        if (window->BLB()->isListing()) {
            QSignalSpy ended(window->BLB(), &BrowserLB::listingEnded);
            EXPECT_TRUE(ended.wait());
        }
        return window;
    }

    // A window closed outside the event loop goes with its deferred deletion.
    static bool deleted(BrowserWindow *window)
    {
        // QPointer turns null once the window is destroyed. Sending the posted DeferredDelete
        // events runs a pending deleteLater without an event loop, so a null pointer afterwards
        // proves that closing deleted the window.
        const QPointer<BrowserWindow> watched(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watched.isNull();
    }

    static void closeAndWait(BrowserWindow *window)
    {
        window->close();
        EXPECT_TRUE(deleted(window));
    }

    static QTreeWidgetItem *rowNamed(BrowserLB *list, const QString &name)
    {
        // MatchRecursive also searches the rows under the volume root. When names repeat, the
        // first match is taken.
        const QList<QTreeWidgetItem *> found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // The folder of the list's root row.
    static QString listedVolume(BrowserWindow *window)
    {
        // A list with no root row, or with more than one, yields an empty string, so comparing it
        // against a volume path fails.
        if (window->BLB()->topLevelItemCount() != 1)
            return {};
        const std::optional<QFileInfo> root = BrowserLB::itemOf(window->BLB()->topLevelItem(0));
        return root ? root->filePath() : QString();
    }

    // The point is in viewport coordinates, which is what the QTest clicks on list->viewport()
    // need.
    static QPoint centreOf(BrowserLB *list, QTreeWidgetItem *row) { return list->visualItemRect(row).center(); }

    static QStringList popupTexts(QComboBox *popup)
    {
        QStringList texts;
        for (int i = 0; i < popup->count(); ++i)
            texts.append(popup->itemText(i));
        return texts;
    }

    DeviceTree m_tavani;
    DeviceTree m_velora;
    DeviceTree m_third;
    QString m_session;
    QString m_track;
    FakeProcesses *m_processes = nullptr;
    bool m_mayDiscard = true;
    QStringList m_opened;
};

TEST_F(BrowserWindowTest, OpensOnTheFirstDeviceVolumeExpanded)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI")), volume(m_velora, QStringLiteral("VELORA"))};
    BrowserWindow *window = openBrowser();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("TVQ File Browser"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(popupTexts(window->TavaniPU()), (QStringList{QStringLiteral("TAVANI"), QStringLiteral("VELORA")}));
    EXPECT_EQ(window->TavaniPU()->currentIndex(), 0);
    EXPECT_EQ(Globals::TavaniVol(), Globals::TavaniVols().first());

    BrowserLB *list = window->BLB();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem *root = list->topLevelItem(0);
    EXPECT_EQ(root->text(BrowserLB::NameColumn), QDir(m_tavani.path()).dirName());
    EXPECT_TRUE(root->isExpanded());
    // The two children are morning.tvq and chime.wav from SetUp.
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(list->headerItem()->text(BrowserLB::LengthColumn), QStringLiteral("Length (h:m:s)"));
    // The mask drops the vertical alignment flags, so only right alignment is compared.
    EXPECT_EQ(list->headerItem()->textAlignment(BrowserLB::LengthColumn) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(list->sortColumn(), BrowserLB::NameColumn);
    EXPECT_FALSE(window->OpenBtn()->isEnabled());
    EXPECT_FALSE(window->busyWheel()->isVisible());
}

TEST_F(BrowserWindowTest, TheRootRowBearsTheVolumesFolderNameAndThePopupItsLabel)
{
    // The folder is named TAVANI but labelled "Tavani Stick". The root row shows the folder name,
    // while the popup shows the label.
    const QString mountPoint = m_third.addFolder(QStringLiteral("media/user/TAVANI"));
    Globals::TavaniVols() = {{mountPoint, QStringLiteral("Tavani Stick"), QStringLiteral("/dev/sdc1"), true}};
    BrowserWindow *window = openBrowser();
    EXPECT_EQ(popupTexts(window->TavaniPU()), QStringList{QStringLiteral("Tavani Stick")});
    ASSERT_EQ(window->BLB()->topLevelItemCount(), 1);
    EXPECT_EQ(window->BLB()->topLevelItem(0)->text(BrowserLB::NameColumn), QStringLiteral("TAVANI"));
}

TEST_F(BrowserWindowTest, TheListGrowsWithTheWindowAndTheButtonsKeepToItsBottomLeft)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    BrowserWindow *window = openBrowser();
    // These are the geometries at the window's initial size, each checked together with its object
    // name.
    const std::tuple<QWidget *, const char *, QRect> designed[] = {
        {window->BLB(), "BLB", QRect(20, 47, 560, 304)},
        {window->OpenBtn(), "OpenBtn", QRect(20, 363, 80, 20)},
        {window->CancelBtn(), "CancelBtn", QRect(112, 363, 80, 20)},
        {window->TavaniPU(), "TavaniPU", QRect(96, 15, 157, 20)},
        {window->DriveLbl(), "DriveLbl", QRect(20, 14, 70, 20)},
        {window->busyWheel(), "ProgressWheel1", QRect(204, 365, 16, 16)},
    };
    for (const auto &[control, name, rect] : designed) {
        EXPECT_EQ(control->objectName(), QLatin1String(name));
        EXPECT_EQ(control->geometry(), rect) << name;
    }

    // Growing the window by 200 by 100 widens the list from 560 to 760 and heightens it from 304
    // to 404. The buttons move down from y 363 to 463, while the popup keeps its place.
    window->resize(800, 500);
    window->layout()->activate();
    EXPECT_EQ(window->BLB()->geometry(), QRect(20, 47, 760, 404));
    EXPECT_EQ(window->OpenBtn()->geometry(), QRect(20, 463, 80, 20));
    EXPECT_EQ(window->TavaniPU()->geometry(), QRect(96, 15, 157, 20));
}

TEST_F(BrowserWindowTest, TheAccessorReturnsTheOpenWindow)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    BrowserWindow *window = openBrowser();
    EXPECT_EQ(BrowserWindow::instance(), window);
}

TEST_F(BrowserWindowTest, ShowsTheBusyWheelWhileAFolderIsListed)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    // The accessor is used instead of openBrowser, so the first listing is still running when the
    // wheel is checked.
    BrowserWindow *window = BrowserWindow::instance();
    ASSERT_TRUE(window->BLB()->isListing());
    EXPECT_TRUE(window->busyWheel()->isVisible());

    QSignalSpy ended(window->BLB(), &BrowserLB::listingEnded);
    ASSERT_TRUE(ended.wait());
    EXPECT_FALSE(window->busyWheel()->isVisible());
}

TEST_F(BrowserWindowTest, ANewDeviceVolumeRebuildsThePopupBackOnTheFirstVolume)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI")), volume(m_velora, QStringLiteral("VELORA"))};
    BrowserWindow *window = openBrowser();
    // Changing the popup index alone switches the global TavaniVol and relists the list on that
    // volume.
    window->TavaniPU()->setCurrentIndex(1);
    EXPECT_EQ(Globals::TavaniVol(), Globals::TavaniVols().at(1));
    EXPECT_EQ(listedVolume(window), m_velora.path());

    // Only the window's update timer notices the third volume. Once it rebuilds the popup to three
    // entries, the choice returns to index 0 and the first volume is listed again.
    Globals::TavaniVols().append(volume(m_third, QStringLiteral("THIRD")));
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->TavaniPU()->count() == 3; }));
    EXPECT_EQ(window->TavaniPU()->currentIndex(), 0);
    EXPECT_EQ(Globals::TavaniVol(), Globals::TavaniVols().first());
    EXPECT_EQ(listedVolume(window), m_tavani.path());
}

TEST_F(BrowserWindowTest, AVolumeReplacedByAnotherLeavesThePopupAsItWas)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI")), volume(m_velora, QStringLiteral("VELORA"))};
    BrowserWindow *window = openBrowser();
    // The list keeps two entries but changes its second one. After a whole timer tick the popup
    // still shows the old labels.
    Globals::TavaniVols()[1] = volume(m_third, QStringLiteral("THIRD"));

    QSignalSpy tick(window->UpdateTimer(), &QTimer::timeout);
    ASSERT_TRUE(tick.wait());
    EXPECT_EQ(popupTexts(window->TavaniPU()), (QStringList{QStringLiteral("TAVANI"), QStringLiteral("VELORA")}));
}

TEST_F(BrowserWindowTest, ClosesItselfWhenTheLastDeviceVolumeGoes)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    BrowserWindow *window = openBrowser();
    QSignalSpy destroyed(window, &QObject::destroyed);
    // Emptying the list makes a later tick close the window. Its deletion also clears TavaniVol.
    Globals::TavaniVols().clear();

    ASSERT_TRUE(destroyed.wait());
    EXPECT_FALSE(Globals::TavaniVol().has_value());
    EXPECT_FALSE(BrowserWindow::exists());
}

TEST_F(BrowserWindowTest, ClosesItselfOnOpeningWithoutADeviceVolume)
{
    // TavaniVol is set while TavaniVols stays empty. The accessor still returns a window, but that
    // window has already closed itself and waits only for deferred deletion.
    Globals::TavaniVol() = volume(m_tavani, QStringLiteral("TAVANI"));
    BrowserWindow *window = BrowserWindow::instance();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(BrowserWindow::exists());
    EXPECT_FALSE(Globals::TavaniVol().has_value());
    EXPECT_TRUE(deleted(window));
}

TEST_F(BrowserWindowTest, APopupChoiceBeyondTheDeviceListIsIgnored)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI")), volume(m_velora, QStringLiteral("VELORA"))};
    BrowserWindow *window = openBrowser();
    // The popup still shows two entries because no tick has run since. Index 1 then points past
    // the one-volume list, and the choice leaves the first volume selected.
    Globals::TavaniVols().removeLast(); // gone before the next tick
    window->TavaniPU()->setCurrentIndex(1);
    EXPECT_EQ(Globals::TavaniVol(), Globals::TavaniVols().first());
    EXPECT_EQ(listedVolume(window), m_tavani.path());
}

TEST_F(BrowserWindowTest, ChoosingAnotherVolumeDuringAListingListsOnlyThatVolume)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI")), volume(m_velora, QStringLiteral("VELORA"))};
    BrowserWindow *window = BrowserWindow::instance();
    ASSERT_TRUE(window->BLB()->isListing());
    // The switch comes during the first volume's listing. The finished list holds only
    // evening.tvq, so no rows from the dropped listing remain.
    window->TavaniPU()->setCurrentIndex(1);

    QSignalSpy ended(window->BLB(), &BrowserLB::listingEnded);
    ASSERT_TRUE(ended.wait());
    ASSERT_EQ(window->BLB()->topLevelItemCount(), 1);
    QTreeWidgetItem *root = window->BLB()->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(BrowserLB::NameColumn), QStringLiteral("evening.tvq"));
}

TEST_F(BrowserWindowTest, ClosingDuringAListingStopsIt)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    BrowserWindow *window = BrowserWindow::instance();
    ASSERT_TRUE(window->BLB()->isListing());
    closeAndWait(window);
    EXPECT_FALSE(BrowserWindow::exists());
}

TEST_F(BrowserWindowTest, EscapeClearsTheSelectionAndKeepsTheSelectedFile)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    BrowserWindow *window = openBrowser();
    BrowserLB *list = window->BLB();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      centreOf(list, rowNamed(list, QStringLiteral("chime.wav"))));
    ASSERT_TRUE(window->OpenBtn()->isEnabled());
    ASSERT_EQ(window->SelectedFile()->filePath(), m_track);

    // While a row is selected, Escape only clears the selection and disables Open. SelectedFile
    // still holds the last chosen path, and the window stays.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(window->OpenBtn()->isEnabled());
    EXPECT_EQ(window->SelectedFile()->filePath(), m_track);
    EXPECT_TRUE(BrowserWindow::exists());
}

TEST_F(BrowserWindowTest, EscapeWithNothingSelectedCancelsTheWindow)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    BrowserWindow *window = openBrowser();
    // With nothing selected, Escape acts as Cancel and deletes the window.
    QTest::keyClick(window->BLB(), Qt::Key_Escape);
    EXPECT_FALSE(BrowserWindow::exists());
    EXPECT_TRUE(deleted(window));
}

TEST_F(BrowserWindowTest, CancelThenTheAccessorMakesANewWindowOnTheFirstVolume)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI")), volume(m_velora, QStringLiteral("VELORA"))};
    BrowserWindow *window = openBrowser();
    window->TavaniPU()->setCurrentIndex(1);
    // Cancel leaves TavaniVol on the second volume. A fresh window from the accessor goes back to
    // the first.
    QTest::mouseClick(window->CancelBtn(), Qt::LeftButton);
    ASSERT_TRUE(deleted(window));
    EXPECT_EQ(Globals::TavaniVol(), Globals::TavaniVols().at(1));

    BrowserWindow *again = openBrowser();
    EXPECT_EQ(again->TavaniPU()->currentIndex(), 0);
    EXPECT_EQ(Globals::TavaniVol(), Globals::TavaniVols().first());
}

TEST_F(BrowserWindowTest, DoubleClickOnASessionOpensItAndTheBrowserStays)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    BrowserWindow *window = openBrowser();
    BrowserLB *list = window->BLB();
    QTreeWidgetItem *row = rowNamed(list, QStringLiteral("morning.tvq"));
    LogCapture log;
    // A single click selects the row before the double click. The session goes to the editor,
    // nothing is launched, one file-type line is logged, and the row stays selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, row));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, row));

    EXPECT_EQ(m_opened, QStringList{m_session});
    EXPECT_TRUE(m_processes->calls.isEmpty());
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("File Type: TVQ File")});
    EXPECT_TRUE(BrowserWindow::exists());
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem *>{row});
}

TEST_F(BrowserWindowTest, OpenPressedByReturnLaunchesAnAudioTrack)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    BrowserWindow *window = openBrowser();
    BrowserLB *list = window->BLB();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      centreOf(list, rowNamed(list, QStringLiteral("chime.wav"))));
    // Return on a selected track acts as Open. The track goes to the fake processes as an
    // open-with-default call, not to the editor.
    QTest::keyClick(list, Qt::Key_Return);

    ASSERT_EQ(m_processes->calls.size(), 1);
    EXPECT_EQ(m_processes->calls.first().kind, FakeProcesses::Call::Kind::OpenDefault);
    EXPECT_EQ(m_processes->calls.first().program, m_track);
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(BrowserWindowTest, OpenFileTakesEachItemItsOwnWay)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    BrowserWindow *window = openBrowser();
    const QString folder = m_tavani.addFolder(QStringLiteral("Music.tvq"));
    struct Case
    {
        std::optional<QFileInfo> item;
        QString logLine;
        QStringList opened;
        QStringList launched;
    };
    // A session goes to the editor. A track and a folder whose name ends in .tvq are launched,
    // with the folder logging an empty file type. A missing file or no item at all logs, opens and
    // launches nothing.
    const Case cases[] = {
        {QFileInfo(m_session), QStringLiteral("File Type: TVQ File"), {m_session}, {}},
        {QFileInfo(m_track), QStringLiteral("File Type: wav File"), {}, {m_track}},
        {QFileInfo(folder), QStringLiteral("File Type: "), {}, {folder}},
        {QFileInfo(m_tavani.filePath(QStringLiteral("deleted.tvq"))), {}, {}, {}},
        {std::nullopt, {}, {}, {}},
    };
    for (const Case &c : cases) {
        m_opened.clear();
        m_processes->calls.clear();
        LogCapture log;
        window->OpenFile(c.item);
        const QString which = c.item ? c.item->fileName() : QStringLiteral("nothing");
        // Each failure message names the case's file, or "nothing" for the empty item.
        EXPECT_EQ(log.lines(), c.logLine.isEmpty() ? QStringList() : QStringList{c.logLine}) << which.toStdString();
        EXPECT_EQ(m_opened, c.opened) << which.toStdString();
        QStringList launched;
        for (const FakeProcesses::Call &call : m_processes->calls)
            launched.append(call.program);
        EXPECT_EQ(launched, c.launched) << which.toStdString();
    }
}

TEST_F(BrowserWindowTest, ASessionStaysClosedWhenItsChangesMayNotBeDiscarded)
{
    Globals::TavaniVols() = {volume(m_tavani, QStringLiteral("TAVANI"))};
    BrowserWindow *window = openBrowser();
    // While the discard callback answers false, the session is not opened. An editor with no
    // discard callback then opens it.
    m_mayDiscard = false;
    window->OpenFile(QFileInfo(m_session));
    EXPECT_TRUE(m_opened.isEmpty());

    BrowserWindow::setEditor({{}, [this](const QString &path) { m_opened.append(path); }});
    window->OpenFile(QFileInfo(m_session));
    EXPECT_EQ(m_opened, QStringList{m_session});
}

} // namespace
