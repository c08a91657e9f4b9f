#include "charts/textlabel.h"

#include "charts/graph.h"

TextLabel::TextLabel(Graph &graph)
    : mGraph(&graph)
{
}

TextLabel::TextLabel(Graph &graph, const QString &text, double x, double y)
    : Text(text)
    , x(x)
    , y(y)
    , mGraph(&graph)
{
}

double TextLabel::ScalingFactor() const
{
    return mGraph->ScalingFactor();
}
