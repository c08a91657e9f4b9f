#include "controls/popupcontrol.h"

#include "controls/fieldeditorhost.h"

#include <QSignalBlocker>

PopUpControl::PopUpControl(QWidget *parent)
    : QComboBox(parent)
{}

void PopUpControl::Event_Open(const QStringList &WFNames, const QStringList &CSNames)
{
    {
        // Filling is not a choice of the user: the window's load sets the row.
        const QSignalBlocker quiet(this);
        addItems(m_type == 0 ? WFNames : CSNames);
        setCurrentIndex(-1);
    }
    if (FieldEditorHost *host = FieldEditorHost::of(this))
        host->appendEditor(this);
}
