#pragma once

#include <QList>

class CustomListBox;

// The order in which a grid's columns show the fields, and putting a grid's
// columns into a given order with the grid's own column swap.
namespace ColumnOrder {

// The field of every display column, the segment-number column first.
QList<int> of(const CustomListBox &grid);
// The laid-out order: column c shows field c - 1.
QList<int> laidOut();
void arrange(CustomListBox &grid, const QList<int> &fields);

} // namespace ColumnOrder
