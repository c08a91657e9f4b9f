/*
 * Builds session images whose header word 0 claims more segments than the file's records hold,
 * each paired with the count of whole records that a repair must write back.
 */
#include "tests/support/shortsessionfiles.h"

#include "tests/support/sessionimage.h"

QByteArray damagedFile()
{
    return SessionImage(2).header(0, 3);
}

std::vector<ShortSessionFile> shortSessionFiles()
{
    return {
        {"OneShort", damagedFile(), 2},
        {"OneRecordClaiming65535", SessionImage(1).header(0, 65535), 1},
        {"HalfARecordOver", SessionImage(3).header(0, 9).bytes() + QByteArray(10, '\0'), 3},
        {"Version1ShortOfTwo", SessionImage(4, 1).header(0, 6), 4},
        {"NoRecordAtAll", SessionImage(0).header(0, 2), 0},
    };
}
