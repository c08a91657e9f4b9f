#pragma once

#include "platform/format.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class UpDownArrows;

// A labelled numeric editor for one segment field: caption, text field and
// arrows. The text of SpinText is the value; every rewrite clamps to
// 0..maximum, formats the number and emits changed(), also when the text
// stays the same.
//
// The window sets Label, Field and Type, then calls Event_Open once, in
// creation order, before its own open step. Type 0 edits a percentage
// (0..100, "51%"), any other type hundredths (0..655, "12.50").
class SpinControl : public QWidget
{
    Q_OBJECT

public:
    explicit SpinControl(QWidget *parent = nullptr);

    QString Label() const { return m_label; }
    void setLabel(const QString &label) { m_label = label; }
    qint64 Field() const { return m_field; }
    void setField(qint64 field) { m_field = field; }
    qint64 Type() const { return m_type; }
    void setType(qint64 type) { m_type = type; }

    // Fixes the value kind and the caption, narrows the text field for the
    // caption "PW", and registers the editor with its window.
    void Event_Open();

    void Validate(double x);
    // Validates what the field shows: typed text becomes the number it
    // starts with, clamped and formatted, before anyone takes it.
    void ValidateText();

    QLabel *SpinLabel() const { return m_spinLabel; }
    UpDownArrows *SpinArrows() const { return m_spinArrows; }
    QLineEdit *SpinText() const { return m_spinText; }

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void placeParts();
    bool HandleKeys(int key);

    qint64 m_max = 100;
    NumberPattern m_fmt = Patterns::Percent;
    qint64 m_type = 0;
    qint64 m_field = 0;
    QString m_label;
    bool m_narrowText = false;
    QLabel *m_spinLabel = nullptr;
    UpDownArrows *m_spinArrows = nullptr;
    QLineEdit *m_spinText = nullptr;
};
