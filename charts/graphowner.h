#pragma once

class Graph;

// What a graph needs from the figure that holds it.
class GraphOwner
{
public:
    virtual ~GraphOwner() = default;

    // Device pixels per point; every pen width, text size and fixed distance
    // of a chart is multiplied by it.
    virtual double ScalingFactor() const = 0;

    // A graph has just fitted one axis to its data: 0 for X, 1 for Y.
    virtual void AutoScaleOccurred(Graph &graph, int axis) = 0;

protected:
    GraphOwner() = default;
    GraphOwner(const GraphOwner &) = default;
    GraphOwner &operator=(const GraphOwner &) = default;
};
