#pragma once

#include <QComboBox>

// The drop-down that edits one name-valued segment field: a waveform or the
// colour set. Row n shows entry n of its name table, so the selected index
// is the stored field value. Its change signal is the combo box's own
// currentIndexChanged.
class PopUpControl : public QComboBox
{
    Q_OBJECT

public:
    explicit PopUpControl(QWidget *parent = nullptr);

    qint64 Field() const { return m_field; }
    void setField(qint64 field) { m_field = field; }
    qint64 Type() const { return m_type; }
    void setType(qint64 type) { m_type = type; }

    // Run once by the window, in creation order: lists the waveform names for
    // Type 0 and the colour-set names for any other Type, as the tables stand
    // now, selects nothing and registers the pop-up with its window.
    void Event_Open(const QStringList &WFNames, const QStringList &CSNames);

private:
    qint64 m_field = 0;
    qint64 m_type = 0;
};
