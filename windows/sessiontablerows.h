#pragma once

#include "controls/navigablelist.h"

#include <QObject>
#include <QPointer>

class CustomListBox;

// The session grid as the segment window's navigator walks it. The grid may
// go before the window that walks it; it then has no rows.
class SessionTableRows : public QObject, public NavigableList
{
    Q_OBJECT

public:
    SessionTableRows(CustomListBox *grid, QObject *parent);

    CustomListBox *grid() const;

    int ListCount() const override;
    void setListIndex(int row) override;

private:
    QPointer<CustomListBox> m_grid;
};
