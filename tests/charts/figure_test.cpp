/*
 * Tests Figure: the near-square grid of graphs, row-major indexing with range checks, colour
 * defaults, deselection, and the AutoScale signal for each fitted axis. It also covers
 * aspect-preserving drawing, painting with no area, pixels rendered at scale 1 and 2 and at the
 * display's resolution, and merging redraws requested from other threads. Most tests draw through
 * drawn(), after which each graph's Left, Top, Width and Height hold its laid-out cell.
 */
#include "charts/figure.h"
#include "charts/legend.h"
#include "tests/support/testnames.h"

#include <QDir>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

// Lays the figure's graphs out in an image of the given size, at one pixel per point.
QImage drawn(Figure &figure, QSize size, bool keepAspect = false)
{
    QImage image(size, QImage::Format_ARGB32);
    // Pixels the figure doesn't paint keep this fill, so a test can tell them apart from the
    // figure's background.
    image.fill(rgb(0xFF00FF));
    QPainter painter(&image);
    figure.DrawToGraphics(painter, keepAspect);
    return image;
}

QRect cellOf(const Graph &graph)
{
    return QRect(graph.Left(), graph.Top(), graph.Width(), graph.Height());
}

struct GridCase
{
    // Passed to Initialize. The figure then holds count = lastGraph + 1 graphs in a grid of rows
    // by columns.
    int lastGraph;
    qsizetype count;
    int rows;
    int columns;
};

void PrintTo(const GridCase &c, std::ostream *os)
{
    *os << "last graph " << c.lastGraph;
}

class FigureGrid : public ::testing::TestWithParam<GridCase>
{};

TEST_P(FigureGrid, ArrangesGraphsAsNearToSquareAsPossible)
{
    const GridCase &c = GetParam();
    Figure figure;
    figure.Initialize(c.lastGraph);
    ASSERT_EQ(figure.GraphCount(), c.count);
    drawn(figure, QSize(600, 600));
    for (qsizetype i = 0; i < c.count; ++i) {
        const int row = int(i) / c.columns;
        const int column = int(i) % c.columns;
        // Cells come from integer division of 600. For example, 5 graphs in a 2 by 3 grid put
        // graph 4 at row 1, column 1, in the cell (200, 300, 200, 300).
        EXPECT_EQ(cellOf(*figure.Graph(i)),
                  QRect(column * 600 / c.columns, row * 600 / c.rows, 600 / c.columns, 600 / c.rows))
            << "graph " << i;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FigureGrid, ::testing::Values(
    GridCase{-1, 0, 1, 1}, GridCase{0, 1, 1, 1}, GridCase{1, 2, 1, 2}, GridCase{2, 3, 2, 2},
    GridCase{4, 5, 2, 3}, GridCase{6, 7, 3, 3}, GridCase{8, 9, 3, 3}),
    [](const ::testing::TestParamInfo<GridCase> &info) {
        return "LastGraph" + testNameOf(std::to_string(info.param.lastGraph));
    });
// clang-format on

TEST(FigureTest, CellsTruncateTheirWidthsAndLeftsSeparately)
{
    Figure figure;
    // One row with four columns, since the arguments are the last row and the last column. A width
    // of 401 gives each cell 401/4 = 100, while each left is c*401/4 truncated on its own: 100.25,
    // 200.5 and 300.75 become 100, 200 and 300.
    figure.Initialize(0, 3);
    drawn(figure, QSize(401, 100));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(cellOf(*figure.Graph(0, c)), QRect(c * 100, 0, 100, 100));
}

TEST(FigureTest, ReachesGraphsRowByRowAndRefusesIndexesOutsideTheList)
{
    Figure figure;
    figure.Initialize(0, 1);
    // Initialize(0, 1) gives one row of two graphs, so row 1 and index 2 are both past the end.
    EXPECT_THROW(figure.Graph(1, 0), std::out_of_range);
    EXPECT_THROW(figure.Graph(2), std::out_of_range);
    EXPECT_THROW(figure.Graph(-1), std::out_of_range);
    figure.Initialize(1, 1);
    // A column past the last reaches into the next row.
    EXPECT_EQ(figure.Graph(0, 2), figure.Graph(2));
    // In a 2 by 2 grid, Graph(r, c) is index r*2 + c.
    EXPECT_EQ(figure.Graph(1, 1), figure.Graph(3));
    EXPECT_EQ(figure.IndexOfGraph(figure.Graph(1, 0)), 2);
    Figure other;
    other.Initialize();
    // A graph belonging to another figure is not found.
    EXPECT_EQ(figure.IndexOfGraph(other.Graph(0)), -1);
}

TEST(FigureTest, ANegativeLastRowOrColumnLeavesNoGraphs)
{
    Figure figure;
    // Drawing a figure with no graphs must still complete.
    figure.Initialize(-3, -3);
    EXPECT_EQ(figure.GraphCount(), 0);
    drawn(figure, QSize(50, 50));
}

TEST(FigureTest, InitializeBringsTheColoursBackToTheirDefaults)
{
    Figure figure;
    figure.setBackGroundColor(rgb(0x123456));
    figure.setFrameColor(rgb(0x654321));
    figure.Initialize();
    EXPECT_EQ(figure.BackGroundColor(), rgb(0xC0C0C0));
    EXPECT_EQ(figure.FrameColor(), rgb(0x000000));
}

TEST(FigureTest, DeselectAllClearsEveryHighlight)
{
    Figure figure;
    figure.Initialize(1);
    Graph &graph = *figure.Graph(1);
    Trace &trace = *graph.Plot({0, 1}, {0, 1}, QString());
    trace.Selected = true;
    graph.BoxSelected = true;
    figure.Graph(0)->GraphSelected = true;
    figure.DeselectAll();
    EXPECT_FALSE(trace.Selected);
    EXPECT_FALSE(graph.BoxSelected);
    EXPECT_FALSE(figure.Graph(0)->GraphSelected);
}

TEST(FigureTest, ReportsEachAxisAGraphFits)
{
    Figure figure;
    figure.Initialize();
    // The spy records one AutoScale emission per fitted axis, with x as 0 and y as 1.
    QSignalSpy autoScale(&figure, &Figure::AutoScale);
    Graph *graph = figure.Graph(0);
    graph->Plot({0, 1}, {0, 1}, QString());
    ASSERT_EQ(autoScale.size(), 2);
    EXPECT_EQ(autoScale[0], (QVariantList{QVariant::fromValue(graph), 0}));
    EXPECT_EQ(autoScale[1], (QVariantList{QVariant::fromValue(graph), 1}));
}

struct AspectCase
{
    QSize control;
    QSize drawnArea;
};

std::string sizeName(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

void PrintTo(const AspectCase &c, std::ostream *os)
{
    *os << "a control of " << sizeName(c.control) << " drawn into " << sizeName(c.drawnArea);
}

class FigureAspect : public ::testing::TestWithParam<AspectCase>
{};

TEST_P(FigureAspect, KeepsTheControlsShapeFromTheTopLeft)
{
    Figure figure;
    figure.resize(GetParam().control);
    figure.Initialize();
    // A 400x200 control scaled into 300x300 keeps its 2:1 shape, giving 300x150 from the top left.
    // The portrait case gives 150x300.
    const QImage image = drawn(figure, QSize(300, 300), true);
    const QSize area = GetParam().drawnArea;
    EXPECT_EQ(cellOf(*figure.Graph(0)), QRect(QPoint(0, 0), area));
    // The frame closes the drawn area; beyond it the target is untouched.
    EXPECT_EQ(image.pixelColor(area.width() / 2, area.height() - 1), rgb(0x000000));
    EXPECT_EQ(image.pixelColor(area.width() - 1, area.height() / 2), rgb(0x000000));
    EXPECT_EQ(image.pixelColor(5, 5), rgb(0xC0C0C0));
    EXPECT_EQ(image.pixelColor(299, 299), rgb(0xFF00FF));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FigureAspect, ::testing::Values(
    AspectCase{{400, 200}, {300, 150}}, AspectCase{{200, 400}, {150, 300}}),
    [](const ::testing::TestParamInfo<AspectCase> &info) { return "Control" + sizeName(info.param.control); });
// clang-format on

TEST(FigureTest, APaintWithoutAreaDrawsNothing)
{
    Figure figure;
    figure.Initialize();
    figure.Graph(0)->setWidth(123);
    // With no area, neither the paint event nor drawing into an empty image lays the graphs out
    // again, so the width set above survives.
    figure.resize(0, 0);
    QPaintEvent paint(QRect(0, 0, 10, 10));
    QApplication::sendEvent(&figure, &paint);
    drawn(figure, QSize(0, 0));
    EXPECT_EQ(figure.Graph(0)->Width(), 123);
}

// Two graphs, each with a solid square marker at (2, 3), a dashed line and a
// legend, over limits 0 to 4, so the plot boxes' top left corners stay clear.
class FigurePicture : public ::testing::Test
{
protected:
    // Two graphs side by side, each in a 250x300 cell. Their third marker differs, at y 1 and 2,
    // while both share the marker at (2, 3) that the tests sample.
    FigurePicture()
    {
        figure.resize(500, 300);
        figure.Initialize(0, 1);
        for (int i = 0; i < 2; ++i) {
            Graph &graph = *figure.Graph(i);
            graph.Title = QStringLiteral("Graph %1").arg(i);
            graph.XLabel = QStringLiteral("time");
            graph.YLabel = QStringLiteral("beat");
            Trace &markers = *graph.Plot({1, 2, 3}, {1, 3, 1.0 + i}, QStringLiteral("s n"));
            markers.MarkerSolid = true;
            markers.DisplayName = QStringLiteral("beat");
            graph.Plot({1, 3}, {3, 1}, QStringLiteral("r --"))->DisplayName = QStringLiteral("fall");
            graph.SetLimits(0, 4, 0, 4);
            graph.setShowLegend(true);
            graph.Legend()->setLocation(Legend::BottomRight);
        }
    }

    // The picture at the given scale, saved beside the test program for a person to look at.
    QImage render(double scale)
    {
        figure.setScalingFactor(scale);
        // The image grows with the scale, for example to 1000x600 at scale 2.
        const QImage image = drawn(figure, figure.size() * scale);
        const QDir outputFolder(QCoreApplication::applicationDirPath());
        image.save(outputFolder.filePath(QStringLiteral("figure-at-scale-%1.png").arg(scale)));
        return image;
    }

    QColor markerCentreOf(const QImage &image, int graph)
    {
        const Graph &g = *figure.Graph(graph);
        // Value2PixelX and Value2PixelY map data coordinates to image pixels in the graph's
        // current layout.
        return image.pixelColor(g.Value2PixelX(2), g.Value2PixelY(3));
    }

    // Just inside the frame of graph's plot box, at its top left.
    QColor boxCornerOf(const QImage &image, int graph, int inset)
    {
        const QRect box = figure.Graph(graph)->BoxDimensions;
        return image.pixelColor(box.left() + inset, box.top() + inset);
    }

    Figure figure;
};

TEST_F(FigurePicture, AtScaleOne)
{
    const QImage image = render(1);
    // The frame is the top row and the right column, with background just inside it.
    EXPECT_EQ(image.pixelColor(150, 0), rgb(0x000000));
    EXPECT_EQ(image.pixelColor(499, 150), rgb(0x000000));
    EXPECT_EQ(image.pixelColor(150, 1), rgb(0xC0C0C0));
    EXPECT_EQ(image.pixelColor(5, 5), rgb(0xC0C0C0));
    EXPECT_EQ(image.pixelColor(255, 5), rgb(0xC0C0C0));
    EXPECT_EQ(boxCornerOf(image, 0, 2), rgb(0xFFFFFF));
    EXPECT_EQ(boxCornerOf(image, 1, 2), rgb(0xFFFFFF));
    EXPECT_EQ(markerCentreOf(image, 0), rgb(0x0000FF));
    EXPECT_EQ(markerCentreOf(image, 1), rgb(0x0000FF));
}

TEST_F(FigurePicture, AtScaleTwoEverythingIsTwiceAsLarge)
{
    const QImage image = render(2);
    EXPECT_EQ(image.size(), QSize(1000, 600));
    // At scale 2 the frame is two pixels thick, so background starts at y = 2.
    EXPECT_EQ(image.pixelColor(500, 1), rgb(0x000000));
    EXPECT_EQ(image.pixelColor(500, 2), rgb(0xC0C0C0));
    EXPECT_EQ(image.pixelColor(510, 10), rgb(0xC0C0C0));
    EXPECT_EQ(cellOf(*figure.Graph(1)), QRect(500, 0, 500, 600));
    EXPECT_EQ(figure.Graph(1)->MarginRight(), 40);
    // The inset doubles with the scale, from 2 to 4, to stay clear of the thicker frame.
    EXPECT_EQ(boxCornerOf(image, 1, 4), rgb(0xFFFFFF));
    EXPECT_EQ(markerCentreOf(image, 0), rgb(0x0000FF));
    EXPECT_EQ(markerCentreOf(image, 1), rgb(0x0000FF));
}

// Run also with QT_SCALE_FACTOR=2, where the display has two pixels per point.
TEST_F(FigurePicture, APaintDrawsAtTheDisplaysResolution)
{
    // grab() paints at the widget's device pixel ratio, so the image and the cells scale with it,
    // and the figure's scaling factor must equal it.
    const double ratio = figure.devicePixelRatioF();
    const QImage image = figure.grab().toImage();
    EXPECT_EQ(figure.ScalingFactor(), ratio);
    EXPECT_FALSE(figure.IsRetina());
    EXPECT_EQ(image.size(), QSize(500, 300) * ratio);
    EXPECT_EQ(cellOf(*figure.Graph(1)), QRect(int(250 * ratio), 0, int(250 * ratio), int(300 * ratio)));
    EXPECT_EQ(image.pixelColor(150, 0), rgb(0x000000));
    EXPECT_EQ(image.pixelColor(int(5 * ratio), int(5 * ratio)), rgb(0xC0C0C0));
    EXPECT_EQ(markerCentreOf(image, 1), rgb(0x0000FF));
}

class FigureRedraw : public ::testing::Test
{
protected:
    FigureRedraw()
    {
        figure.resize(200, 100);
        figure.Initialize();
        figure.installEventFilter(&paints);
        figure.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&figure));
        // Waits for the first paint after showing and then resets the counter, so each test counts
        // only the paints it causes.
        EXPECT_TRUE(QTest::qWaitFor([this] { return paints.count > 0; }));
        paints.count = 0;
    }

    struct PaintCounter : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Adds 1 for each paint event. Returning false lets every event through to the figure.
            count += event->type() == QEvent::Paint;
            return false;
        }
    };

    Figure figure;
    PaintCounter paints;
};

TEST_F(FigureRedraw, OnTheInterfaceThreadRepaints)
{
    figure.Redraw();
    EXPECT_TRUE(QTest::qWaitFor([this] { return paints.count == 1; }));
}

TEST_F(FigureRedraw, RequestsFromAnotherThreadBecomeOneRepaintOnTheInterfaceThread)
{
    // Three Redraw calls from a thread other than the interface thread. No paint may happen on
    // that thread, and all three must become a single repaint.
    std::thread worker([this] {
        figure.Redraw();
        figure.Redraw();
        figure.Redraw();
    });
    worker.join();
    EXPECT_EQ(paints.count, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return paints.count > 0; }));
    // Delivers any redraw still posted, so a second repaint would show up in the count.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(paints.count, 1);
}

} // namespace
