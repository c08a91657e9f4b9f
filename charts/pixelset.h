#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

// The pixels of an area on which something has been drawn already, so that
// drawing the same thing there again can be left out. Pixels outside the
// area are not remembered: every one of them counts as new.
class PixelSet
{
public:
    explicit PixelSet(const QRect &area);

    // True when the pixel was not in the set yet; from now on it is.
    bool insert(QPoint pixel);

private:
    QRect m_area;
    std::vector<bool> m_taken;
};
