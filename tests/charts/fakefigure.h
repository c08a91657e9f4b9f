#pragma once

#include "charts/graphowner.h"

#include <QList>
#include <QPair>

class Graph;

// Stands in for the figure: a scaling factor the test sets, and a record of
// the auto-scale notices, as (graph, axis).
class FakeFigure final : public GraphOwner
{
public:
    double scale = 1;
    QList<QPair<Graph *, int>> notices;

    double ScalingFactor() const override { return scale; }
    void AutoScaleOccurred(Graph &graph, int axis) override { notices.append({&graph, axis}); }
};
