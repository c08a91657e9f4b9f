#pragma once

class QWidget;

// The window that holds field editors (spin controls and field pop-ups) and
// keeps them in the order in which they opened. It loads a segment into
// them and writes them back through that list.
class FieldEditorHost
{
public:
    virtual ~FieldEditorHost() = default;

    virtual void appendEditor(QWidget *editor) = 0;

    // The host of the window that holds the editor, or none when that window
    // is not a host.
    static FieldEditorHost *of(const QWidget *editor);
};
