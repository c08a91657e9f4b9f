#include "windows/scalesegtime.h"

#include "grid/customlistbox.h"
#include "platform/fixed4.h"
#include "platform/format.h"
#include "session/globals.h"
#include "session/tvqsession.h"

#include <limits>

void ScaleSegTime(quint16 length, CustomListBox &grid)
{
    const std::shared_ptr<tvqSession> session = Globals::CurSession;
    const int timeColumn = grid.FindColByField(0);
    if (!session || timeColumn < 0)
        return;
    const quint32 currentLength = session->CalcSessTime();
    if (currentLength == 0)
        return;

    const Fixed4 factor = Fixed4::ratio(length, currentLength);
    for (const tvqSegment &segment : session->Segments()) {
        const qint64 hundredths = (Fixed4::fromInt(segment.Value(0)) * factor).rounded();
        if (hundredths > std::numeric_limits<quint16>::max()) {
            grid.setSelected(segment.SegNum(), true);
            continue;
        }
        grid.setSelected(segment.SegNum(), false);
        grid.setCell(segment.SegNum(), timeColumn,
                     Format::number(Fixed4::fromUnits(hundredths * 100), Patterns::Hundredths));
    }
    grid.ShowDiffs = true;
    tvqSession::Update(grid);
}
