#pragma once

#include <QByteArray>

class FuzzInput;

// The first bytes of a fuzz input made into a complete session file: every
// counted record lies inside it, so the edit path never meets the repair.
// Percent bytes are the ones a rebuild writes, so a rebuilt image refills
// and rebuilds to the same bytes; the name indexes reach a little past their
// tables, and the header may carry extra words and the file trailing bytes.
namespace SessionShape {

inline constexpr int MaxSegments = 16;

QByteArray fromInput(FuzzInput &input);

} // namespace SessionShape
