#pragma once

#include <QColor>

// A colour written &hRRGGBB.
inline QColor rgb(unsigned int rrggbb)
{
    return QColor(QRgb(0xFF000000u | rrggbb));
}
