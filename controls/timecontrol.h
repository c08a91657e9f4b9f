#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class UpDownArrows;

// A duration in whole seconds shown as hours, minutes and seconds in three
// two-digit fields beside a pair of arrows. The fields' texts are the value;
// the control keeps no number of its own.
//
// The arrows, and the Up and Down keys in a field, step the time by an hour,
// a minute or a second, as decided by the field that last had the focus. The
// step wraps around at both ends of the 16-bit range. Each step emits
// stepped() once the fields show the new time; the session-length rescaling
// hangs off that signal. Writing Time emits nothing.
class TimeControl : public QWidget
{
    Q_OBJECT

public:
    explicit TimeControl(QWidget *parent = nullptr);

    quint16 Time() const;
    void setTime(quint16 seconds);

    QLabel *ColonLabel() const { return m_colonLabel; }
    UpDownArrows *TimeUpDown() const { return m_timeUpDown; }
    QLineEdit *SecText() const { return m_secText; }
    QLineEdit *HrText() const { return m_hrText; }
    QLineEdit *MinText() const { return m_minText; }

signals:
    void stepped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *makeField(const QString &name, const QString &accessibleName, const QString &cue, int left);
    void Layout();
    void CreateControls();
    void fieldGotFocus(QLineEdit *field);
    void stepFromArrows(int key);
    bool HandleKeys(int key);
    int stepSeconds() const;

    QLineEdit *m_editField = nullptr;
    QLabel *m_colonLabel = nullptr;
    UpDownArrows *m_timeUpDown = nullptr;
    QLineEdit *m_secText = nullptr;
    QLineEdit *m_hrText = nullptr;
    QLineEdit *m_minText = nullptr;
};
