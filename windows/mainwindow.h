#pragma once

#include <QKeySequence>
#include <QMainWindow>

class AnchorLayout;
class CustomListBox;
class DeviceWatch;
class Figure;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class SessionDocument;
class TimeControl;
class UpDownArrows;

// The editor's one document window: the header controls of the open session,
// the tab panel with the grid and the two charts, the SPLIT, "+" and "-"
// buttons, and the device watch. It owns the session document that the grid,
// the charts and the segment window show.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The single main window, created on first use.
    static MainWindow *instance();
    // Whether the window exists, without creating it.
    static bool exists();

    ~MainWindow() override;

    SessionDocument &document() const { return *m_document; }

    QLabel *VersionLabel() const { return m_versionLabel; }
    QTabWidget *MainPanel() const { return m_mainPanel; }
    CustomListBox *SessionTable() const { return m_sessionTable; }
    Figure *SegmentChart() const { return m_segmentChart; }
    Figure *SessionChart() const { return m_sessionChart; }
    QComboBox *GCSPopup() const { return m_globalColorSetPopup; }
    QComboBox *CCMPopup() const { return m_colorModePopup; }
    QLabel *CCMLabel() const { return m_colorModeLabel; }
    QLabel *GCSLabel() const { return m_globalColorSetLabel; }
    QLabel *SessTimeLabel() const { return m_sessionLengthLabel; }
    QComboBox *TVQVerPopup() const { return m_versionPopup; }
    QLabel *TVQVerLabel() const { return m_versionPopupLabel; }
    TimeControl *SessTime() const { return m_sessionLength; }
    QPushButton *SplitButton() const { return m_splitButton; }
    QPushButton *AddButton() const { return m_addButton; }
    QPushButton *ClearButton() const { return m_clearButton; }
    QTimer *CheckForTavaniTimer() const { return m_deviceWatchTimer; }
    DeviceWatch *deviceWatch() const { return m_deviceWatch; }
    UpDownArrows *TextSizeUpDown() const { return m_textSizeArrows; }
    QLabel *TextSizeLabel() const { return m_textSizeLabel; }

    // The menu item of that name in the window's menu bar.
    QAction *menuItem(const QString &name) const;

    // The grid's text size in points, 8 to 20.
    int textSize() const { return m_textSize; }

    bool ContentsChanged() const;

    // Opens a session file in this window; a file that cannot be a session
    // is reported and the session shown stays.
    void openDocument(const QString &path);
    // Fills the header pop-ups and shows the session just loaded.
    void Initialize();
    // Asks for a file and writes the session there; false when the user
    // cancelled or the file could not be written.
    bool Save();
    // A file whose header counts more segments than it holds: counted
    // again, offered for saving, and the editor starts again on it.
    void FixAndReload();

    void Update();
    void UpdateChart();
    void ClearRows();
    void AddRows();
    void EnableItems();
    // True when the pending New, Open, close or quit is to be abandoned.
    bool CheckNeedSave();
    // The main window's unsaved-changes question, if there is a main window:
    // true when the session it shows may be replaced.
    static bool mayReplaceSession();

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
    T *addControl(T *control, const char *name, const QRect &geometry, Qt::Edges locked);

    void Layout();
    void CreateControls();
    void createViews();
    void createHeaderControls();
    void createButtons();
    void createTextSizeControls();
    void createDeviceWatch();
    void followDocument();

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
    void SessTime_Stepped();
    void SplitButton_Action();

    void VersionLabel_MouseEnter();
    void VersionLabel_MouseExit();
    void TextSizeUpDown_Up();
    void TextSizeUpDown_Down();
    void CheckForTavaniTimer_Action();

    // What is typed into an open cell edit or the segment window becomes
    // part of the session, so that a save writes it and the question sees it.
    void commitTypedValues();
    void showMessage(const QString &text);
    // Starts another instance of this program with the given arguments.
    void relaunch(const QStringList &arguments);
    void setTextSize(int points);
    void requestEnableItems();
    bool refuseMoreRowsThan(int rows);
    void editFocusedControl(QKeySequence::StandardKey command);
    void showColorColumns();
    // A pasted line as the texts of the fields its columns show, each as a
    // committed edit of its column writes it.
    QList<std::pair<int, QString>> committedLine(const QString &line) const;

    SessionDocument *m_document = nullptr;
    AnchorLayout *m_layout = nullptr;
    QLabel *m_versionLabel = nullptr;
    QTabWidget *m_mainPanel = nullptr;
    CustomListBox *m_sessionTable = nullptr;
    Figure *m_segmentChart = nullptr;
    Figure *m_sessionChart = nullptr;
    QComboBox *m_globalColorSetPopup = nullptr;
    QComboBox *m_colorModePopup = nullptr;
    QLabel *m_colorModeLabel = nullptr;
    QLabel *m_globalColorSetLabel = nullptr;
    QLabel *m_sessionLengthLabel = nullptr;
    QComboBox *m_versionPopup = nullptr;
    QLabel *m_versionPopupLabel = nullptr;
    TimeControl *m_sessionLength = nullptr;
    QPushButton *m_splitButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QTimer *m_deviceWatchTimer = nullptr;
    DeviceWatch *m_deviceWatch = nullptr;
    UpDownArrows *m_textSizeArrows = nullptr;
    QLabel *m_textSizeLabel = nullptr;

    int m_textSize = 11;
    bool m_opened = false;
    bool m_enablingRequested = false;
    // Whether the charts show the session as it is; a tab change with
    // nothing new draws nothing again.
    bool m_chartsCurrent = false;
};
