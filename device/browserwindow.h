#pragma once

#include <QDialog>
#include <QFileInfo>

#include <functional>
#include <optional>

class AnchorLayout;
class BrowserLB;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The window onto the device's drive: a pop-up of the recognised device
// volumes and the chosen volume's tree of sessions and audio tracks. It
// follows the device list by itself and closes when no device is left.
// There is at most one.
class BrowserWindow : public QDialog
{
    Q_OBJECT

public:
    // What the browser needs of the editor around it to open a session.
    struct Editor
    {
        // The unsaved-changes question; false keeps the current session.
        // Unset, the session opens without asking.
        std::function<bool()> mayDiscardChanges;
        // The open-document road; unset, the application object's.
        std::function<void(const QString &path)> openDocument;
    };

    // The open browser window, or a new one, shown, with its pop-up built.
    // A new one finding no device closes itself before this returns.
    static BrowserWindow *instance();
    // Whether a browser window is open, without creating one.
    static bool exists();
    static void setEditor(Editor editor);

    ~BrowserWindow() override;

    BrowserLB *BLB() const { return m_blb; }
    QPushButton *OpenBtn() const { return m_openBtn; }
    QPushButton *CancelBtn() const { return m_cancelBtn; }
    QComboBox *TavaniPU() const { return m_tavaniPU; }
    QLabel *DriveLbl() const { return m_driveLbl; }
    // Shown while a folder is listed; objectName "ProgressWheel1".
    QProgressBar *busyWheel() const { return m_busyWheel; }
    QTimer *UpdateTimer() const { return m_updateTimer; }

    // The item of the row selected last; kept when the selection is cleared.
    const std::optional<QFileInfo> &SelectedFile() const { return m_selectedFile; }

    // Opens a session in the editor and anything else with its default
    // application; an item that is gone does nothing.
    void OpenFile(const std::optional<QFileInfo> &item);
    // Shows the chosen device volume as the list's root row, expanded.
    void LoadLB();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    BrowserWindow();

    void Layout();
    void CreateControls();
    void Event_Open();
    void RefreshLB();

    void BLB_DoubleClick();
    void BLB_Change();
    bool BLB_KeyDown(int key);
    void OpenBtn_Action();
    void CancelBtn_Action();
    void TavaniPU_Change();
    void UpdateTimer_Action();

    AnchorLayout *m_layout = nullptr;
    BrowserLB *m_blb = nullptr;
    QPushButton *m_openBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QComboBox *m_tavaniPU = nullptr;
    QLabel *m_driveLbl = nullptr;
    QProgressBar *m_busyWheel = nullptr;
    QTimer *m_updateTimer = nullptr;

    std::optional<QFileInfo> m_selectedFile;
    // The device list's last index when the pop-up was last built.
    qsizetype m_tVols = 0;
};
