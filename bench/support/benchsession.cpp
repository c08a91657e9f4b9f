/*
 * Writes synthetic session files for the benchmarks and reads the process's resident memory.
 * benchSessionImage puts a 12-byte header before count 24-byte records, fills every field from its
 * segment and field number, and stores the computed length last.
 */
#include "bench/support/benchsession.h"

#include "session/tvqsession.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

QByteArray benchSessionImage(int count)
{
    QByteArray header(12, '\0');
    tvqSession session(header.append(QByteArray(qsizetype(count) * 24, '\0')));
    tvqHeader words = session.Header();
    words.setValue(HeaderWord::Count, quint16(count));
    words.setValue(HeaderWord::FirstRecord, tvqSession::MinimumFirstRecordWord);
    words.setValue(HeaderWord::Version, 2);
    words.setValue(HeaderWord::ColorControlMode, 2);
    words.setValue(HeaderWord::GlobalColorSet, 3);
    for (int n = 0; n < count; ++n) {
        tvqSegment segment = session.segment(n);
        for (quint8 f = 0; f < 20; ++f) {
            // Fields below 4 span 16 bits, fields 10 to 12 stay under 6, field 16 under 17 and the
            // rest under 256; segment 1, field 2 gives (37 + 202) % 65536 = 239.
            const quint32 value = f < 4                ? (n * 37 + f * 101) % 65536
                                  : f >= 10 && f <= 12 ? (n + f) % 6
                                  : f == 16            ? (n + f) % 17
                                                       : (n * 7 + f * 13) % 256;
            segment.setValue(f, value);
        }
    }
    // Set only after the segments are filled, since CalcSessTime reads their values.
    words.setValue(HeaderWord::Length, quint16(session.CalcSessTime()));
    return session.Raw();
}

QString writeBenchSession(const QString &folder, int count)
{
    const QString path = QDir(folder).filePath(QStringLiteral("bench%1.tvq").arg(count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(benchSessionImage(count)) < 0)
        qFatal("cannot write the session file");
    return path;
}

long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm counts resident pages, multiplied here by the page size; 0 comes
    // back when the file or the field is missing.
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}
