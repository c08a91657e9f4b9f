#include "charts/legend.h"

#include "charts/graph.h"

Legend::Legend(Graph &graph)
    : mGraph(&graph)
{
}

Legend::Legend(Graph &graph, int location)
    : mGraph(&graph)
{
    setLocation(location);
}

void Legend::setLocation(int location)
{
    mLocation = location >= TopRight && location <= Left ? location : TopRight;
}

double Legend::ScalingFactor() const
{
    return mGraph->ScalingFactor();
}
