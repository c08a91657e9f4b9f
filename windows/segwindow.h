#pragma once

#include "controls/fieldeditorhost.h"

#include <QList>
#include <QWidget>

class BevelButton;
class CustomListBox;
class Navigator;
class PopUpControl;
class QGroupBox;
class QLabel;
class SessionTableRows;
class SpinControl;

// The window that edits one segment, one grid row, at a time: twenty field
// editors in the groups "Common", "Sound" and "Light", a navigator stepping
// through the rows and a colour chooser. It never changes the session
// itself: before every step and when it closes it writes its editors' texts
// into the grid row and rebuilds the session from the grid.
//
// There is at most one. It closes as soon as it stops being the active
// window, unless its colour dialog is up, and a closed window is gone. A
// session loaded in its place closes it without a write-back.
class SegWindow : public QWidget, public FieldEditorHost
{
    Q_OBJECT

public:
    // The open window, or a new one, hidden, showing the main window's grid.
    static SegWindow *instance();
    static bool exists();

    // The main window below which the segment window opens, and its grid,
    // which the segment window walks. Either may be null.
    static void setMainWindow(QWidget *mainWindow, CustomListBox *sessionTable);

    // The grid's double click: the window on that row (-1: none chosen),
    // placed just below the main window and shown.
    static void openOnRow(int row);
    // Writes an open window's segment back, so that it is part of what the
    // unsaved-changes question saves or discards.
    static void updateSessionIfOpen();
    // Closes an open window (writing it back); creates none.
    static void closeIfOpen();

    // The field editors, in the order in which they opened.
    const QList<QWidget *> &Ctrls() const { return m_ctrls; }
    void appendEditor(QWidget *editor) override;

    // Writes the shown editors into the shown grid row, then rebuilds the
    // session from the grid, also when nothing was written.
    void UpdateSession();

    // The "Common" group, objectName "GroupBox1".
    QGroupBox *commonGroup() const { return m_commonGroup; }
    SpinControl *SpinSegTime() const { return m_spinSegTime; }
    SpinControl *SpinBeat() const { return m_spinBeat; }
    QGroupBox *SoundGroup() const { return m_soundGroup; }
    QLabel *LblSWave() const { return m_lblSWave; }
    QLabel *LblSModWave() const { return m_lblSModWave; }
    SpinControl *SpinSPW() const { return m_spinSPW; }
    SpinControl *SpinSModPW() const { return m_spinSModPW; }
    PopUpControl *PopupSWave() const { return m_popupSWave; }
    PopUpControl *PopupSModWave() const { return m_popupSModWave; }
    SpinControl *SpinVolume() const { return m_spinVolume; }
    SpinControl *SpinDepthS() const { return m_spinDepthS; }
    SpinControl *SpinPhaseS() const { return m_spinPhaseS; }
    SpinControl *SpinPitchR() const { return m_spinPitchR; }
    SpinControl *SpinPitchL() const { return m_spinPitchL; }
    Navigator *SegNavigator() const { return m_segNavigator; }
    QGroupBox *LightGroup() const { return m_lightGroup; }
    QLabel *LblLModWave() const { return m_lblLModWave; }
    QLabel *LblCS() const { return m_lblCS; }
    SpinControl *SpinPhaseL() const { return m_spinPhaseL; }
    SpinControl *SpinDepthL() const { return m_spinDepthL; }
    SpinControl *SpinBright() const { return m_spinBright; }
    PopUpControl *PopupLModWave() const { return m_popupLModWave; }
    PopUpControl *PopupCS() const { return m_popupCS; }
    SpinControl *SpinRed() const { return m_spinRed; }
    SpinControl *SpinGreen() const { return m_spinGreen; }
    SpinControl *SpinBlue() const { return m_spinBlue; }
    BevelButton *ChooseColorButton() const { return m_chooseColorButton; }
    SpinControl *SpinLModPW() const { return m_spinLModPW; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    SegWindow();

    template <typename T>
    T *control(const char *name) const;

    void Layout();
    void CreateControls();
    // The controls as typed members, found once by their names.
    void bindControls();
    void setTabOrders();
    void bindEvents();
    void openControls();

    void PopupSWave_Change();
    void PopupSModWave_Change();
    void SegNavigator_Change();
    void SegNavigator_Update();
    void PopupLModWave_Change();
    void SpinRed_Change();
    void SpinGreen_Change();
    void SpinBlue_Change();
    void ChooseColorButton_Action();
    void Event_Open();
    void Event_Deactivate();
    void Event_Close();
    // Another session replaced the one this window shows.
    void closeWithoutWritingBack();

    // The grid the navigator walks, if it is still there.
    CustomListBox *sessionTable() const;
    // The display column of field when the grid shows it, else -1.
    static int shownColumn(const CustomListBox &grid, qint64 field);
    void loadEditor(QWidget *editor, const CustomListBox &grid, int row);
    void showDependentControls();
    void placeBelow(const QWidget &mainWindow);
    // This window's frame, or the main window's before this one is framed.
    QMargins framed(const QWidget &mainWindow) const;

    // The colour the three colour editors' texts stand for.
    QColor levelsColor() const;
    void drawSwatch();

    QList<QWidget *> m_ctrls;
    QGroupBox *m_commonGroup = nullptr;
    SpinControl *m_spinSegTime = nullptr;
    SpinControl *m_spinBeat = nullptr;
    QGroupBox *m_soundGroup = nullptr;
    QLabel *m_lblSWave = nullptr;
    QLabel *m_lblSModWave = nullptr;
    SpinControl *m_spinSPW = nullptr;
    SpinControl *m_spinSModPW = nullptr;
    PopUpControl *m_popupSWave = nullptr;
    PopUpControl *m_popupSModWave = nullptr;
    SpinControl *m_spinVolume = nullptr;
    SpinControl *m_spinDepthS = nullptr;
    SpinControl *m_spinPhaseS = nullptr;
    SpinControl *m_spinPitchR = nullptr;
    SpinControl *m_spinPitchL = nullptr;
    Navigator *m_segNavigator = nullptr;
    QGroupBox *m_lightGroup = nullptr;
    QLabel *m_lblLModWave = nullptr;
    QLabel *m_lblCS = nullptr;
    SpinControl *m_spinPhaseL = nullptr;
    SpinControl *m_spinDepthL = nullptr;
    SpinControl *m_spinBright = nullptr;
    PopUpControl *m_popupLModWave = nullptr;
    PopUpControl *m_popupCS = nullptr;
    SpinControl *m_spinRed = nullptr;
    SpinControl *m_spinGreen = nullptr;
    SpinControl *m_spinBlue = nullptr;
    BevelButton *m_chooseColorButton = nullptr;
    SpinControl *m_spinLModPW = nullptr;
    bool m_colorPickerOpen = false;
    bool m_writesBack = true;
    SessionTableRows *m_rows = nullptr;
};
