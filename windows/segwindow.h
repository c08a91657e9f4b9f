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
class SessionDocument;

// The window that edits one segment, one grid row, at a time: twenty field
// editors in the groups "Common", "Sound" and "Light", a navigator stepping
// through the rows and a colour chooser. It never changes the session
// itself: before every step and when it closes it writes its editors' texts
// into the grid row and rebuilds the session from the grid.
//
// There is at most one. It closes as soon as it stops being the active
// window, unless its colour dialog is up, and a closed window is gone.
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
    QGroupBox *commonGroup() const;
    SpinControl *SpinSegTime() const;
    SpinControl *SpinBeat() const;
    QGroupBox *SoundGroup() const;
    QLabel *LblSWave() const;
    QLabel *LblSModWave() const;
    SpinControl *SpinSPW() const;
    SpinControl *SpinSModPW() const;
    PopUpControl *PopupSWave() const;
    PopUpControl *PopupSModWave() const;
    SpinControl *SpinVolume() const;
    SpinControl *SpinDepthS() const;
    SpinControl *SpinPhaseS() const;
    SpinControl *SpinPitchR() const;
    SpinControl *SpinPitchL() const;
    Navigator *SegNavigator() const;
    QGroupBox *LightGroup() const;
    QLabel *LblLModWave() const;
    QLabel *LblCS() const;
    SpinControl *SpinPhaseL() const;
    SpinControl *SpinDepthL() const;
    SpinControl *SpinBright() const;
    PopUpControl *PopupLModWave() const;
    PopUpControl *PopupCS() const;
    SpinControl *SpinRed() const;
    SpinControl *SpinGreen() const;
    SpinControl *SpinBlue() const;
    BevelButton *ChooseColorButton() const;
    SpinControl *SpinLModPW() const;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    SegWindow();

    template <typename T>
    T *control(const char *name) const;

    void Layout();
    void CreateControls();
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

    // The grid the navigator walks, if it is still there.
    CustomListBox *sessionTable() const;
    // The display column of field when the grid shows it, else -1.
    static int shownColumn(const CustomListBox &grid, qint64 field);
    void loadEditor(QWidget *editor, const SessionDocument &document, int row);
    void showDependentControls();
    void placeBelow(const QWidget &mainWindow);
    // This window's frame, or the main window's before this one is framed.
    QMargins framed(const QWidget &mainWindow) const;

    // The colour the three colour editors' texts stand for.
    QColor levelsColor() const;
    void drawSwatch();

    QList<QWidget *> m_ctrls;
    bool m_colorPickerOpen = false;
    SessionTableRows *m_rows = nullptr;
};
