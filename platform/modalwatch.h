#pragma once

#include <QObject>

// Whether the user is inside one of the program's modal loops: a dialog
// shown through Dialogs, or a row drag. Work that reaches the program from
// outside meanwhile, such as a document the desktop hands over, waits for
// allEnded(): acted on inside the loop, it would change the session the
// user is answering about or dragging in.
class ModalWatch : public QObject
{
    Q_OBJECT

public:
    static ModalWatch &instance();

    bool anyRunning() const { return m_running > 0; }

    // A modal loop running for the lifetime of this object.
    class Running
    {
    public:
        Running();
        ~Running();
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;
    };

signals:
    // The last modal loop has ended; the code that ran it goes on.
    void allEnded();

private:
    ModalWatch() = default;

    int m_running = 0;
};
