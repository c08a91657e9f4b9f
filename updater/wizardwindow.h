#pragma once

#include "platform/processes.h"
#include "platform/volumes.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class PlatformOperations;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

// The updater's wizard: six pages and one Next> button. Each press runs the
// step of the page shown; a one-second poll finds the device on its own
// while the first pages wait.
class WizardWindow : public QWidget
{
    Q_OBJECT

public:
    enum Page { Start, Found, Ready, Updating, Updated, Done };

    // The program's one wizard window, created on first use with this
    // build's platform operations.
    static WizardWindow *instance();

    explicit WizardWindow(std::unique_ptr<PlatformOperations> platform);
    ~WizardWindow() override;

    // The controls; the comment names each one's objectName, by which tests
    // and assistive technology find it.
    QStackedWidget *pages() const { return m_pages; }                     // PagePanel1
    QLabel *startHeading() const { return m_startHeading; }               // Header0
    QLabel *startText() const { return m_startText; }                     // Label0
    QLabel *foundHeading() const { return m_foundHeading; }               // Header1
    QLabel *foundText() const { return m_foundText; }                     // Label1
    QLabel *readyHeading() const { return m_readyHeading; }               // Header2
    QLabel *readyStepText() const { return m_readyStepText; }             // Label2a
    QLabel *firmwareVersionText() const { return m_firmwareVersionText; } // Label2b
    QLabel *readyText() const { return m_readyText; }                     // Label2c
    QLabel *updatingHeading() const { return m_updatingHeading; }         // Header3
    QLabel *updatingText() const { return m_updatingText; }               // Label3
    QProgressBar *copyProgress() const { return m_copyProgress; }         // ProgressBar1
    QLabel *updatedHeading() const { return m_updatedHeading; }           // Header4
    QLabel *updatedText() const { return m_updatedText; }                 // Label4
    QProgressBar *ejectProgress() const { return m_ejectProgress; }       // ProgressBar2
    QLabel *doneHeading() const { return m_doneHeading; }                 // Header5
    QLabel *doneText() const { return m_doneText; }                       // Label5
    QPushButton *nextButton() const { return m_nextButton; }              // PushButton1
    QTimer *pollTimer() const { return m_pollTimer; }                     // Timer1

    // What one step leaves for the next.
    const std::optional<Volume> &Vol() const { return m_vol; }
    const std::optional<Volume> &IOVol() const { return m_ioVol; }
    const QString &NewFWFile() const { return m_newFWFile; }
    const QString &DeviceName() const { return m_deviceName; }

    // Runs the step of the page shown.
    void nextPressed();
    // One poll for the device: found, the wizard shows the Found page.
    void pollForDevice();
    // The root of the first volume in update mode whose label names a
    // model; sets DeviceName and the Found and Ejected headings.
    std::optional<Volume> FindDevice();
    // The firmware's version text: bytes 12 to 27, trimmed; empty when the
    // file cannot be read.
    static QString ReadHeader(const QString &filePath);
    QString GetVolumeName(const Volume &volume);

    // Whether Shift is held; tests answer in place of the keyboard.
    void setShiftKeyQuery(std::function<bool()> query);

    // True while a step waits for its copy or eject command.
    bool isBusy() const { return m_busy; }

signals:
    void busyChanged(bool busy);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void Event_Open();

    void detectStep();
    void chooseFirmwareAndClearStep();
    // These two return whether their command was started.
    bool copyStep();
    void finishCopy(const Processes::Result &result);
    bool ejectStep();
    void finishEject(const Processes::Result &result);
    // Removes what a failed copy left on the device under the firmware's
    // name, so that the device never loads a partial firmware; false when
    // it may still be there.
    bool removeFailedCopy(const QString &name);

    void advance();
    void deviceLost();
    void showMessage(const QString &text);
    void setBusy(bool busy);
    // Runs work on a worker thread with the wait cursor and the progress bar
    // shown, then hands its result to done on this thread.
    void runCommand(QProgressBar *progress, std::function<Processes::Result()> work,
                    void (WizardWindow::*done)(const Processes::Result &));
    void rememberDevice(const Volume &volume);
    bool isStillTheDevice(const Volume &volume);
    // Whether the volume's root holds just what this wizard left there.
    bool holdsWhatWasLeft(const Volume &volume) const;
    // Says that the drive holds other files; the drive stays as it is and
    // the wizard on its page, so that a press after clearing it goes on.
    void refuseOtherFiles(const Volume &volume);

    QStackedWidget *m_pages = nullptr;
    QLabel *m_startHeading = nullptr;
    QLabel *m_startText = nullptr;
    QLabel *m_foundHeading = nullptr;
    QLabel *m_foundText = nullptr;
    QLabel *m_readyHeading = nullptr;
    QLabel *m_readyStepText = nullptr;
    QLabel *m_firmwareVersionText = nullptr;
    QLabel *m_readyText = nullptr;
    QLabel *m_updatingHeading = nullptr;
    QLabel *m_updatingText = nullptr;
    QProgressBar *m_copyProgress = nullptr;
    QLabel *m_updatedHeading = nullptr;
    QLabel *m_updatedText = nullptr;
    QProgressBar *m_ejectProgress = nullptr;
    QLabel *m_doneHeading = nullptr;
    QLabel *m_doneText = nullptr;
    QPushButton *m_nextButton = nullptr;
    QTimer *m_pollTimer = nullptr;

    std::shared_ptr<PlatformOperations> m_platform;
    std::function<bool()> m_shiftHeld;
    std::optional<Volume> m_vol;
    std::optional<Volume> m_ioVol;
    QString m_newFWFile;
    QString m_deviceName;
    // The root items the device volume holds as this wizard last left it.
    QStringList m_expectedItems;
    bool m_busy = false;
    bool m_opened = false;
};
