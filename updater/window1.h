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
class Window1 : public QWidget
{
    Q_OBJECT

public:
    enum Page { Start, Found, Ready, Updating, Updated, Done };

    // The program's one wizard window, created on first use with this
    // build's platform operations.
    static Window1 *instance();

    explicit Window1(std::unique_ptr<PlatformOperations> platform);
    ~Window1() override;

    QStackedWidget *PagePanel1() const;
    QLabel *Label0() const;
    QLabel *Label1() const;
    QLabel *Label2c() const;
    QLabel *Header0() const;
    QLabel *Header1() const;
    QLabel *Header2() const;
    QLabel *Label2a() const;
    QLabel *Label2b() const;
    QLabel *Label5() const;
    QLabel *Header5() const;
    QLabel *Label3() const;
    QProgressBar *ProgressBar1() const;
    QLabel *Header3() const;
    QLabel *Label4() const;
    QProgressBar *ProgressBar2() const;
    QLabel *Header4() const;
    QPushButton *PushButton1() const;
    QTimer *Timer1() const;

    // What one step leaves for the next.
    const std::optional<Volume> &Vol() const { return m_vol; }
    const std::optional<Volume> &IOVol() const { return m_ioVol; }
    const QString &NewFWFile() const { return m_newFWFile; }
    const QString &DeviceName() const { return m_deviceName; }

    void PushButton1_Action();
    void Timer1_Action();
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

    void advance();
    void deviceLost();
    void showMessage(const QString &text);
    void setBusy(bool busy);
    // Runs work on a worker thread with the wait cursor and the progress bar
    // shown, then hands its result to done on this thread.
    void runCommand(QProgressBar *progress, std::function<Processes::Result()> work,
                    void (Window1::*done)(const Processes::Result &));
    void rememberDevice(const Volume &volume);
    bool isStillTheDevice(const Volume &volume);
    // Whether the volume's root holds just what this wizard left there.
    bool holdsWhatWasLeft(const Volume &volume) const;
    // Says that the drive holds other files; the drive stays as it is and
    // the wizard on its page, so that a press after clearing it goes on.
    void refuseOtherFiles(const Volume &volume);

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
