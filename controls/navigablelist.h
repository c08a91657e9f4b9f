#pragma once

// What the navigator needs of the list it walks: how many rows it has, and
// selecting one of them.
class NavigableList
{
public:
    virtual ~NavigableList() = default;

    virtual int ListCount() const = 0;
    virtual void setListIndex(int row) = 0;
};
