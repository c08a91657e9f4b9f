#pragma once

#include "controls/fieldeditorhost.h"

#include <QList>
#include <QWidget>

// A window that keeps the field editors that register with it.
class EditorHostWindow : public QWidget, public FieldEditorHost
{
public:
    void appendEditor(QWidget *editor) override { editors.append(editor); }

    QList<QWidget *> editors;
};
