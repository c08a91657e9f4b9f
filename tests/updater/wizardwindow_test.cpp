/*
 * Checks the updater's wizard window through an UpdaterTestBed. It covers where each label lies,
 * its font, colour and parent page, and the texts each page starts with. It also covers the fixed
 * window size, the Next button, the progress bars and the poll timer, the object names, what
 * assistive technology reads, the title, the keys that press Next, and that closing the window
 * ends the event loop. Last, it checks the updater's version data and that its file types register
 * just the firmware type. Tables of rows drive most checks, and each row is traced by name so a
 * failure names its control.
 */
#include "tests/updater/updatertestbed.h"

#include "platform/colors.h"
#include "updater/app.h"
#include "updater/updaterfiletypes.h"
#include "updater/wizardtexts.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// One expected label: its object name, the index of the page widget it sits on, its rectangle in
// window coordinates, and its text colour as given to rgb().
struct LabelRow
{
    const char *name;
    int page;
    QRect geometry;
    int pointSize; // 0: the default size
    unsigned int colour;
};

// Geometries are in window coordinates, as inWindow() measures them, so each one covers the page's
// offset as well as the label's place on it.
const LabelRow Labels[] = {
    {"Label0", 0, {20, 60, 334, 120}, 0, 0x000000},  {"Label1", 1, {20, 60, 334, 120}, 0, 0x000000},
    {"Label2c", 2, {20, 118, 334, 65}, 0, 0x000000}, {"Header0", 0, {20, 10, 334, 40}, 24, 0x000000},
    {"Header1", 1, {20, 10, 334, 40}, 24, 0x009F00}, {"Header2", 2, {20, 10, 334, 40}, 24, 0x000000},
    {"Label2a", 2, {20, 60, 334, 21}, 0, 0x000000},  {"Label2b", 2, {20, 85, 334, 21}, 0, 0x000000},
    {"Label5", 5, {20, 60, 334, 120}, 0, 0x000000},  {"Header5", 5, {20, 10, 334, 40}, 24, 0x110001},
    {"Label3", 3, {20, 61, 334, 120}, 0, 0x000000},  {"Header3", 3, {20, 10, 334, 40}, 24, 0x110001},
    {"Label4", 4, {20, 63, 334, 120}, 0, 0x000000},  {"Header4", 4, {20, 10, 334, 40}, 24, 0x009600},
};

// What assistive technology reads of a control.
QString accessibleText(QWidget *control, QAccessible::Text what)
{
    // A control with no accessible interface yields a marker text that no expected value equals,
    // so the check fails with a readable message instead of dereferencing null.
    const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(what) : QStringLiteral("(no accessible interface)");
}

// The window's title as the xcb and Windows platforms show it in the title
// bar: Qt appends the application's display name, once one is set apart from
// the application name, unless the title ends with it already.
QString titleBarText(const QWidget &window)
{
    const QString title = window.windowTitle();
    const QString displayName = QGuiApplication::applicationDisplayName();
    if (displayName == QCoreApplication::applicationName() || title.endsWith(displayName))
        return title;
    // Example: the title "Updater v1" with the display name "Updater" does not end with that name,
    // so the result is "Updater v1 — Updater".
    return title + QStringLiteral(" \u2014 ") + displayName;
}

// The updater's identity on the tests' application object while it lives.
class UpdaterIdentity
{
public:
    // The name, version and organization are saved before App::applyIdentity() changes them, and
    // the destructor puts those three back. Copying is deleted so that only one object restores
    // them.
    UpdaterIdentity()
        : m_name(QCoreApplication::applicationName())
        , m_version(QCoreApplication::applicationVersion())
        , m_organization(QCoreApplication::organizationName())
    {
        App::applyIdentity();
    }
    ~UpdaterIdentity()
    {
        QCoreApplication::setApplicationName(m_name);
        QCoreApplication::setApplicationVersion(m_version);
        QCoreApplication::setOrganizationName(m_organization);
    }
    UpdaterIdentity(const UpdaterIdentity &) = delete;
    UpdaterIdentity &operator=(const UpdaterIdentity &) = delete;

private:
    QString m_name;
    QString m_version;
    QString m_organization;
};

// The control's top-left is mapped through each parent up to the window and paired with the
// control's own size.
QRect inWindow(const QWidget *control, const QWidget *window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

TEST(WizardWindowLayout, LabelsLieOnTheirPagesWithTheirSizesAndColours)
{
    UpdaterTestBed bed;
    WizardWindow &window = bed.window();
    // The window's own point size stands in for rows whose pointSize is 0.
    const int defaultSize = window.font().pointSize();
    for (const LabelRow &row : Labels) {
        SCOPED_TRACE(row.name);
        auto *label = window.findChild<QLabel *>(QLatin1String(row.name));
        ASSERT_NE(label, nullptr);
        // Each label must be a direct child of its page widget, not just somewhere below it.
        EXPECT_EQ(label->parentWidget(), window.pages()->widget(row.page));
        EXPECT_EQ(inWindow(label, &window), row.geometry);
        EXPECT_EQ(label->font().pointSize(), row.pointSize ? row.pointSize : defaultSize);
        EXPECT_FALSE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), rgb(row.colour));
        // Labels must not let the mouse select their text.
        EXPECT_FALSE(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    }
}

TEST(WizardWindowLayout, PagesStartWithTheirTexts)
{
    UpdaterTestBed bed;
    WizardWindow &window = bed.window();
    // Expected texts are built with the same line end as the build and then passed through
    // displayed(), as the labels' texts are, so on macOS lone CRs compare as line feeds.
    const QString lineEnd = WizardTexts::buildLineEnd();
    const std::pair<QLabel *, QString> texts[] = {
        {window.startHeading(), QStringLiteral("Start")},
        {window.foundHeading(), QStringLiteral("Tavani Found!")},
        {window.readyHeading(), QStringLiteral("Ready to Update")},
        {window.updatingHeading(), QStringLiteral("Updating...")},
        {window.updatedHeading(), QStringLiteral("Firmware Updated!")},
        {window.doneHeading(), QStringLiteral("Tavani Ejected")},
        {window.startText(), WizardTexts::startText(lineEnd)},
        {window.foundText(), WizardTexts::foundText(lineEnd)},
        {window.readyStepText(), QStringLiteral("Step 3:")},
        {window.firmwareVersionText(), QString()},
        {window.readyText(), QStringLiteral("Press Next> to update the Firmware.")},
        {window.updatingText(), WizardTexts::updatingText(lineEnd)},
        {window.updatedText(), WizardTexts::updatedText(lineEnd)},
        {window.doneText(), WizardTexts::doneText(lineEnd)},
    };
    for (const auto &[label, text] : texts)
        EXPECT_EQ(label->text(), WizardTexts::displayed(text)) << label->objectName().toStdString();
    // There are six pages, and the wizard starts on Start.
    EXPECT_EQ(window.pages()->count(), 6);
    EXPECT_EQ(window.pages()->currentIndex(), WizardWindow::Start);
}

TEST(WizardWindowLayout, ButtonBarsAndTimer)
{
    UpdaterTestBed bed;
    WizardWindow &window = bed.window();
    // Minimum equals maximum, so the window cannot be resized, and of the three title-bar button
    // hints only close is set.
    EXPECT_EQ(window.size(), QSize(374, 218));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The page stack fills the top 183 pixels, and the Next button sits below it at y 189.
    EXPECT_EQ(inWindow(window.pages(), &window), QRect(0, 0, 374, 183));

    QPushButton *next = window.nextButton();
    EXPECT_EQ(next->text(), QStringLiteral("Next>"));
    EXPECT_EQ(inWindow(next, &window), QRect(150, 189, 80, 20));
    // Next is the default button, which is why Return and Enter press it (see
    // ReturnAndEnterPressNext).
    EXPECT_TRUE(next->isDefault());
    EXPECT_EQ(next->parentWidget(), &window);
    EXPECT_EQ(accessibleText(next, QAccessible::Name), QStringLiteral("Next>"));

    // Each progress bar is a child of its page's text label, and both land on the same window
    // rectangle. They start hidden with maximum 0, which QProgressBar draws as a busy indicator.
    const std::pair<QProgressBar *, QLabel *> bars[] = {{window.copyProgress(), window.updatingText()},
                                                        {window.ejectProgress(), window.updatedText()}};
    for (const auto &[bar, label] : bars) {
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_EQ(bar->parentWidget(), label);
        EXPECT_EQ(inWindow(bar, &window), QRect(95, 139, 184, 20));
        EXPECT_TRUE(bar->isHidden());
        EXPECT_EQ(bar->maximum(), 0);
        EXPECT_FALSE(bar->accessibleName().isEmpty());
    }

    // The poll timer is already running when the window is built and repeats every 1000 ms.
    QTimer *timer = window.pollTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(timer->isSingleShot());
}

TEST(WizardWindowLayout, EveryControlKeepsItsObjectName)
{
    UpdaterTestBed bed;
    WizardWindow &window = bed.window();
    const std::pair<const QObject *, const char *> controls[] = {
        {window.pages(), "PagePanel1"},
        {window.startHeading(), "Header0"},
        {window.startText(), "Label0"},
        {window.foundHeading(), "Header1"},
        {window.foundText(), "Label1"},
        {window.readyHeading(), "Header2"},
        {window.readyStepText(), "Label2a"},
        {window.firmwareVersionText(), "Label2b"},
        {window.readyText(), "Label2c"},
        {window.updatingHeading(), "Header3"},
        {window.updatingText(), "Label3"},
        {window.copyProgress(), "ProgressBar1"},
        {window.updatedHeading(), "Header4"},
        {window.updatedText(), "Label4"},
        {window.ejectProgress(), "ProgressBar2"},
        {window.doneHeading(), "Header5"},
        {window.doneText(), "Label5"},
        {window.nextButton(), "PushButton1"},
        {window.pollTimer(), "Timer1"},
    };
    EXPECT_EQ(window.objectName(), QStringLiteral("Window1"));
    for (const auto &[control, name] : controls) {
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->objectName(), QLatin1String(name));
        // findChild must return this very object, so no child found earlier under that name can
        // shadow it.
        EXPECT_EQ(window.findChild<QObject *>(QLatin1String(name)), control) << "found by its name";
    }
}

TEST(WizardWindowAccessibility, TheButtonIsNamedByItsCaptionThroughoutTheRun)
{
    UpdaterTestBed bed;
    // With a firmware file in the resources, three presses take the wizard from Start to Updated.
    // The accessible name is checked before each press.
    bed.resources().addFile(QStringLiteral("VeloraFW1.05-SD.bin"), UpdaterTestBed::firmwareImage("1.05"));
    QPushButton *next = bed.window().nextButton();
    for (int press = 0; press < 3; ++press) {
        EXPECT_EQ(accessibleText(next, QAccessible::Name), QStringLiteral("Next>")) << "page " << bed.page();
        bed.pressNext();
    }
    ASSERT_EQ(bed.page(), WizardWindow::Updated);
    // The press on Updated relabels the button "DONE!". Its accessible name must follow the new
    // caption, and its description must not be empty.
    bed.pressNext();
    ASSERT_EQ(next->text(), QStringLiteral("DONE!"));
    EXPECT_EQ(accessibleText(next, QAccessible::Name), QStringLiteral("DONE!"));
    EXPECT_FALSE(accessibleText(next, QAccessible::Description).isEmpty()) << "what the last press does";
}

TEST(WizardWindowAccessibility, EveryLabelIsNamedByItsText)
{
    UpdaterTestBed bed;
    bed.resources().addFile(QStringLiteral("VeloraFW1.05-SD.bin"), UpdaterTestBed::firmwareImage("1.05"));
    // Two presses reach Ready. With the file above, the found heading then reads "Velora-SD
    // Found!", and the labels are compared with those run-time texts.
    bed.pressNext();
    bed.pressNext(); // the headings and the version line have their run-time texts now
    ASSERT_EQ(bed.window().foundHeading()->text(), QStringLiteral("Velora-SD Found!"));
    const QList<QLabel *> labels = bed.window().findChildren<QLabel *>();
    // Fourteen labels in all, the same count as the Labels table, and each must be read by its
    // current text.
    EXPECT_EQ(labels.size(), 14);
    for (QLabel *label : labels)
        EXPECT_EQ(accessibleText(label, QAccessible::Name), label->text()) << label->objectName().toStdString();
}

TEST(WizardWindowLayout, TitleCarriesTheVersionOnceShown)
{
    UpdaterTestBed bed;
    // The title is checked after a first show and again after hiding and showing, so the version
    // must appear once and not be appended on every show.
    bed.window().show();
    EXPECT_EQ(bed.window().windowTitle(), QStringLiteral("Oriventa Firmware Updater v1.5.0"));
    bed.window().hide();
    bed.window().show();
    EXPECT_EQ(bed.window().windowTitle(), QStringLiteral("Oriventa Firmware Updater v1.5.0"));
}

TEST(WizardWindowLayout, TheTitleBarShowsTheTitleAlone)
{
    // The identity is set before the test bed builds the window. Because locals are destroyed in
    // reverse order, it outlives the bed and is restored last.
    const UpdaterIdentity identity;
    UpdaterTestBed bed;
    bed.window().show();
    EXPECT_EQ(titleBarText(bed.window()), QStringLiteral("Oriventa Firmware Updater v1.5.0"));
}

TEST(WizardWindowLayout, ReturnAndEnterPressNext)
{
    // A fresh test bed for each key, so each run starts on Start. One key must move to Found and
    // open no dialog.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        UpdaterTestBed bed;
        bed.window().show();
        bed.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&bed.window()));
        QTest::keyClick(&bed.window(), key);
        EXPECT_EQ(bed.page(), WizardWindow::Found) << key;
        EXPECT_EQ(bed.openDialogs(), 0) << "one key, one press";
    }
}

// The program ends when its last ordinary window closes; a tool window
// would not count as one.
TEST(WizardWindowLayout, ClosingTheWindowEndsTheEventLoop)
{
    UpdaterTestBed services; // for the poll, should it tick
    // instance() returns the same window on each call. The QPointer lets the test see the window
    // deleted.
    QPointer<WizardWindow> window = WizardWindow::instance();
    EXPECT_EQ(WizardWindow::instance(), window.data());
    window->show();
    // The close runs on the loop's first pass. If the loop never ends, the 5-second timer exits it
    // with 1, so the check on exec()'s result fails instead of hanging.
    QTimer::singleShot(0, window, &QWidget::close);
    QTimer stuck;
    stuck.callOnTimeout([] { QCoreApplication::exit(1); });
    stuck.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // Pending deferred deletions are run before the test checks that the window has been deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(App, VersionDataOfTheUpdater)
{
    const App::VersionData &version = App::versionData();
    EXPECT_EQ(version.majorVersion, 1);
    EXPECT_EQ(version.minorVersion, 5);
    EXPECT_EQ(version.bugVersion, 0);
    EXPECT_EQ(version.nonReleaseVersion, 0);
    EXPECT_EQ(version.stageCode, 3);
    EXPECT_EQ(version.shortVersion, QStringLiteral("1.5.0"));
    EXPECT_EQ(version.packageInfo, QStringLiteral("Oriventa Firmware Updater"));
}

TEST(UpdaterFileTypes, RegistersTheFirmwareTypeAlone)
{
    // The registry is emptied first, so a count of one covers only what Initialize() registers.
    // The last check shows the extension matches an upper-case ".BIN".
    FileTypes::clear();
    UpdaterFileTypes::Initialize();
    ASSERT_NE(UpdaterFileTypes::TFirmware(), nullptr);
    EXPECT_EQ(UpdaterFileTypes::TFirmware()->name, QStringLiteral("binary/OV_FW"));
    EXPECT_EQ(UpdaterFileTypes::TFirmware()->extensions, QStringList{QStringLiteral("bin")});
    EXPECT_EQ(FileTypes::registered().size(), 1);
    EXPECT_EQ(FileTypes::typeNameOf(QStringLiteral("VeloraFW1.05-SD.BIN")), QStringLiteral("binary/OV_FW"));
}

} // namespace
