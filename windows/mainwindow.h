#pragma once

#include "session/sessionwindow.h"

#include <QKeySequence>
#include <QMainWindow>

#include <memory>

class AnchorLayout;
class CustomListBox;
class Figure;
class DeviceWatch;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class TimeControl;
class UpDownArrows;
class tvqSession;

// The editor's one document window: the header controls of the open session,
// the tab panel with the grid and the two charts, the SPLIT, "+" and "-"
// buttons, and the device watch.
class MainWindow : public QMainWindow, public SessionWindow
{
    Q_OBJECT

public:
    // The single main window, created on first use.
    static MainWindow *instance();
    // Whether the window exists, without creating it.
    static bool exists();

    ~MainWindow() override;

    QLabel *VersionLabel() const;
    QTabWidget *MainPanel() const;
    CustomListBox *SessionTable() const;
    Figure *SegmentChart() const;
    Figure *SessionChart() const;
    QComboBox *GCSPopup() const;
    QComboBox *CCMPopup() const;
    QLabel *CCMLabel() const;
    QLabel *GCSLabel() const;
    QLabel *SessTimeLabel() const;
    QComboBox *TVQVerPopup() const;
    QLabel *TVQVerLabel() const;
    QPushButton *SplitButton() const;
    QPushButton *AddButton() const;
    QPushButton *ClearButton() const;
    QTimer *CheckForTavaniTimer() const;
    DeviceWatch *CheckForTavaniThread() const;
    UpDownArrows *TextSizeUpDown() const;
    QLabel *TextSizeLabel() const;

    // The menu item of that name in the window's menu bar.
    QAction *menuItem(const QString &name) const;

    // The grid's text size in points, 8 to 20.
    int textSize() const { return m_textSize; }

    bool ContentsChanged() const { return m_contentsChanged; }

    // The session model's view of the window.
    int versionIndex() const override;
    int colorControlModeIndex() const override;
    int globalColorSetIndex() const override;
    void setContentsChanged(bool changed) override;
    void Initialize() override;
    bool Save() override;
    void showMessage(const QString &text) override;
    void relaunch(const QStringList &arguments) override;
    void quit() override;

    void Update();
    void UpdateChart();
    void ClearRows();
    void AddRows();
    void EnableItems();
    // True when the pending New, Open, close or quit is to be abandoned.
    bool CheckNeedSave();

    // The menu commands; each returns whether it handled the command.
    bool _EditPaste_Action();
    bool _EditClear_Action();
    bool _FileOpen_Action();
    bool _EditUndo_Action();
    bool _FileSave_Action();
    bool _EditAdd_Action();
    bool _FileNew_Action();
    bool _ToolsUpdate_Action();
    bool _ToolsBrowser_Action();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindow();

    template <typename T>
    T *control(const char *name) const;
    template <typename T>
    T *addControl(T *control, const char *name, const QRect &geometry, Qt::Edges locked);

    void Layout();
    void CreateControls();
    void createHeaderControls();
    void createButtons();
    void createTextSizeControls();
    void createDeviceWatch();

    void AddMenuHandlers();
    void Event_Open();
    void Event_EnableMenuItems();
    void Event_ContentsChanged();
    bool Event_CancelClose();
    void Event_Close();

    void MainPanel_Change();
    void GCSPopup_Change();
    void CCMPopup_Change();
    void TVQVerPopup_Change();
    void SplitButton_Action();

    void VersionLabel_MouseEnter();
    void VersionLabel_MouseExit();
    void TextSizeUpDown_Up();
    void TextSizeUpDown_Down();
    void CheckForTavaniTimer_Action();

    void setTextSize(int points);
    void requestEnableItems();
    bool refuseMoreRowsThan(int rows);
    void editFocusedControl(QKeySequence::StandardKey command);
    void rebuildSession();
    // A pasted line with each text as a committed edit of its column writes it.
    QString committedLine(const QString &line) const;
    void showColorColumns();
    TimeControl *SessTime() const;

    AnchorLayout *m_layout = nullptr;
    // The session the charts show, so that a tab change with nothing new
    // draws nothing again.
    std::weak_ptr<const tvqSession> m_plottedSession;
    int m_textSize = 11;
    bool m_opened = false;
    bool m_contentsChanged = false;
    bool m_enablingRequested = false;
};
