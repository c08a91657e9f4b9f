#pragma once

#include <QLayout>
#include <QList>

// Places widgets at fixed design positions and keeps each one's distance to
// the edges it is locked to as the container resizes: locked left and right
// it stretches, locked only right it moves with the right edge, and so on.
class AnchorLayout : public QLayout
{
    Q_OBJECT

public:
    explicit AnchorLayout(QSize designSize, QWidget *parent = nullptr);
    ~AnchorLayout() override;

    void addWidget(QWidget *widget, const QRect &designGeometry, Qt::Edges lockedEdges);

    QSize designSize() const { return m_designSize; }

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

    // Where a design rectangle goes in a container of the given size.
    static QRect place(const QRect &design, Qt::Edges locked, QSize designSize, QSize actualSize);

private:
    struct Entry
    {
        QLayoutItem *item;
        QRect design;
        Qt::Edges locked;
    };
    QList<Entry> m_entries;
    QSize m_designSize;
};
