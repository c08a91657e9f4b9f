#include "device/browserwindow.h"
#include "grid/customlistbox.h"
#include "tests/fakes/tempresources.h"
#include "tests/support/activewindow.h"
#include "tests/support/desktop.h"
#include "tests/support/testnames.h"
#include "tests/windows/editorwithdevice.h"
#include "windows/bevelbutton.h"
#include "windows/segwindow.h"

#include <QAction>
#include <QDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int ShownRow = 1;

// A session whose values come back unchanged from a rebuild, so the
// segment window's write-back changes nothing in it; its red, green and
// blue columns are shown.
SessionImage shownSession()
{
    return SessionImage(3)
        .colorMode(3)
        .field(1, 0, 3000)
        .field(2, 0, 4000)
        .field(0, 1, 1000)
        .field(1, 1, 555)
        .field(2, 1, 777)
        .field(1, 2, 11100)
        .field(1, 3, 22200)
        .lengthFromTimes();
}

SessionImage otherSession()
{
    return SessionImage(3).field(1, 0, 30000).field(1, 1, 800).field(1, 2, 20000).field(1, 3, 20800).lengthFromTimes();
}

class ReplacedSession;

// A road by which another session replaces the one shown.
struct Road
{
    const char *name;
    // Brings the file at path in; the file lies in the device's folder.
    std::function<void(ReplacedSession &, const QString &path)> replace;
    // The segment window's colour chooser is up when the file arrives, and
    // confirms a colour, which the session shown has not yet.
    bool underTheColourChooser = false;
};

void PrintTo(const Road &c, std::ostream *out)
{
    *out << c.name;
}

class ReplacedSession : public EditorWithDevice, public ::testing::WithParamInterface<Road>
{
public:
    void SetUp() override { main = startWithDevice(shownSession()); }

    MainWindow *main = nullptr;
    TempResources resources;
    // The roads answer the open dialog.
    using MainWindowFixture::dialogs;
};

// What the segment window showed stays with the session it was typed for:
// the session that replaces it is as its file holds it, however it came.
TEST_P(ReplacedSession, TakesNothingFromTheSegmentWindow)
{
    const Road &road = GetParam();
    const QString other = writeFileIn(deviceFolder(), QStringLiteral("Other.tvq"), otherSession());
    grid()->setListIndex(ShownRow);
    emit grid()->segmentWindowRequested(ShownRow);
    SegWindow *seg = SegWindow::instance();
    ASSERT_TRUE(showActive(*seg));
    ASSERT_FALSE(document().isModified());
    ASSERT_EQ(document().undoCount(), 0);
    const QString shownPath = document().filePath();
    int undoStepsAtTheLoad = -1;
    QObject::connect(&document(), &SessionDocument::loaded, main,
                     [&] { undoStepsAtTheLoad = document().undoCount(); });

    if (road.underTheColourChooser) {
        dialogs.colorResults.enqueue(QColor(0, 255, 0));
        dialogs.answers.enqueue(Dialogs::Answer::No);
        dialogs.whileShown = [&](const FakeDialogs::Shown &shown) {
            if (shown.kind == FakeDialogs::Shown::Kind::Color)
                road.replace(*this, other);
        };
        QTest::mouseClick(seg->ChooseColorButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
    } else {
        road.replace(*this, other);
    }
    // The user goes back to the main window.
    ASSERT_TRUE(showActive(*main));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    SegWindow::closeIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_NE(document().filePath(), shownPath);
    EXPECT_EQ(document().session().Raw(), otherSession().bytes());
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(main->windowTitle().endsWith(QStringLiteral(" *")));
    EXPECT_EQ(document().undoCount(), undoStepsAtTheLoad);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryRoad, ReplacedSession, ::testing::Values(
    Road{"Desktop", [](ReplacedSession &, const QString &path) { handOverFromTheDesktop(path); }},
    Road{"FileOpen", [](ReplacedSession &t, const QString &path) {
        t.dialogs.openFileResults.enqueue(path);
        t.main->menuItem(QStringLiteral("FileOpen"))->trigger();
    }},
    Road{"FileNew", [](ReplacedSession &t, const QString &path) {
        QFile::copy(path, QDir(t.resources.path()).filePath(QStringLiteral("new.tvq")));
        t.main->menuItem(QStringLiteral("FileNew"))->trigger();
    }},
    Road{"DeviceBrowser", [](ReplacedSession &t, const QString &path) {
        t.main->menuItem(QStringLiteral("ToolsBrowser"))->trigger();
        BrowserWindow::instance()->OpenFile(QFileInfo(path));
    }},
    Road{"DesktopUnderTheColourChooser", [](ReplacedSession &, const QString &path) { handOverFromTheDesktop(path); }, true}),
    CaseName());
// clang-format on

} // namespace
