#pragma once

#include <QMainWindow>

class AnchorLayout;
class QLabel;

// The editor's one document window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The single main window, created on first use.
    static MainWindow *instance();
    // Whether the window exists, without creating it.
    static bool exists();

    ~MainWindow() override;

    QLabel *VersionLabel() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    MainWindow();

    void Layout();
    void CreateControls();
    void Event_Open();

    AnchorLayout *m_layout = nullptr;
    bool m_opened = false;
};
