/*
 * Casts the editor's top-level window; null when it is no host.
 */
#include "controls/fieldeditorhost.h"

#include <QWidget>

FieldEditorHost *FieldEditorHost::of(const QWidget *editor)
{
    return dynamic_cast<FieldEditorHost *>(editor->window());
}
