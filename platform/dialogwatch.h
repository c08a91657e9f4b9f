#pragma once

#include <QObject>

// Whether one of the standard dialogs is up. Work that reaches the program
// from outside while the user answers one, such as a document the desktop
// hands over, waits for allClosed(): acting under the dialog would change
// what the dialog is about.
class DialogWatch : public QObject
{
    Q_OBJECT

public:
    static DialogWatch &instance();

    bool anyOpen() const { return m_open > 0; }

    // A dialog up for the lifetime of this object.
    class Showing
    {
    public:
        Showing();
        ~Showing();
        Showing(const Showing &) = delete;
        Showing &operator=(const Showing &) = delete;
    };

signals:
    // The last dialog up has closed; the code that showed it still runs.
    void allClosed();

private:
    DialogWatch() = default;

    int m_open = 0;
};
