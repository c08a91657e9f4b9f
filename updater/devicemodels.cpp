/*
 * Maps an update volume's label to a device model, and a model to its firmware file name, through
 * two constant tables. Both lookups compare with sameText and return an empty string when nothing
 * matches.
 */
#include "updater/devicemodels.h"

#include "updater/sametext.h"

namespace {

struct Pair
{
    const char *key;
    const char *value;
};

constexpr Pair ModelsByLabel[] = {
    {"OVT Update", "Velora"},
    {"OVT-Update", "Velora-SD"},
    {"TVRQ Update", "Tavani"},
    {"Tavani AVS", "Tavani"},
};

constexpr Pair FirmwareByModel[] = {
    {"Tavani", "TavaniFW2.12.bin"},
    {"Velora", "VeloraFW1.05-INT.bin"},
    {"Velora-SD", "VeloraFW1.05-SD.bin"},
};

// Scans the table in order and returns the first matching entry's value. A value may appear under
// several keys, as Tavani does.
template <std::size_t N>
QString lookUp(const Pair (&table)[N], const QString &key)
{
    for (const Pair &pair : table) {
        if (sameText(key, QLatin1String(pair.key)))
            return QLatin1String(pair.value);
    }
    return {};
}

} // namespace

namespace DeviceModels {

QString modelForLabel(const QString &label)
{
    return lookUp(ModelsByLabel, label);
}

QString firmwareFileName(const QString &model)
{
    return lookUp(FirmwareByModel, model);
}

} // namespace DeviceModels
